// SPDX-License-Identifier: GPL-3.0-or-later
#include "pads/PopUpFields.h"

#include "app/CalculatorText.h"
#include "app/Theme.h"
#include "core/pads/PopUpBuilder.h"

#include <QLineEdit>

namespace {

// Makes one unparented line edit for a PopUp field, with a calculator-text validator parented to
// the edit so it goes with it.
QLineEdit *field(const char *name, std::string_view tooltip, const QString &accessibleName)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    // The view is passed with its size, so the tooltip need not end in a null character.
    edit->setToolTip(QString::fromUtf8(tooltip.data(), static_cast<qsizetype>(tooltip.size())));
    edit->setAccessibleName(accessibleName);
    edit->setFont(theme::captionFont());
    edit->setValidator(new CalculatorTextValidator(edit));
    return edit;
}

} // namespace

PopUpFields createPopUpFields()
{
    PopUpFields fields{field("PopVar", qarmel::kPopUpVariableTooltip, QObject::tr("PopUp variable")),
                       field("TxtPop", qarmel::kPopUpChoicesTooltip, QObject::tr("PopUp choices"))};
    // Only the variable field is length-limited; the choices field takes any length.
    fields.PopVar->setMaxLength(qarmel::kPopUpVariableLimit);
    fields.PopVar->setPlaceholderText(QObject::tr("var"));
    fields.TxtPop->setPlaceholderText(QObject::tr("choice,choice,..."));
    return fields;
}
