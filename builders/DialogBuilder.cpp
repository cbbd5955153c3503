// SPDX-License-Identifier: GPL-3.0-or-later
#include "builders/DialogBuilder.h"

#include "app/CalculatorText.h"
#include "app/ErrorReporting.h"
#include "app/Fonts.h"
#include "app/FrmMain.h"
#include "app/ProgramEditor.h"
#include "app/Theme.h"
#include "builders/BlockPreview.h"
#include "builders/TypingLimit.h"
#include "core/builders/DialogBlock.h"
#include "core/builders/RowAdjustment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kCreateCaption = QStringLiteral("Create Dialog");

// Every row control is kControlHeight pixels high. The kind list and the variable field also have
// fixed widths.
constexpr int kControlHeight = 20;
constexpr int kKindWidth = 88;
constexpr int kVariableWidth = 52;

// Where the colour of a variable field comes from, by what the field is for.
QPalette::ColorRole colourRole(qarmel::FieldBackground background)
{
    // FieldBackground::Window picks the palette's Base role and any other value picks Window.
    // adjustRow reads that role's colour from the application palette.
    return background == qarmel::FieldBackground::Window ? QPalette::Base : QPalette::Window;
}

QFont fieldFont()
{
    QFont font(fonts::kFields);
    font.setPointSizeF(9);
    return font;
}

// Every field made here accepts calculator characters only, through its own validator.
QLineEdit *calculatorField(const QString &placeholder, const QString &description, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setFont(fieldFont());
    field->setFixedHeight(kControlHeight);
    field->setPlaceholderText(placeholder);
    field->setToolTip(description);
    field->setAccessibleName(description);
    field->setValidator(new CalculatorTextValidator(field));
    return field;
}

// A focus-out caused by a pop-up or by a window switch returns false. For any other reason it
// counts as leaving the kind list.
bool isLeavingTheRow(const QFocusEvent &event)
{
    // Opening the list or switching to another program does not leave the kind list.
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

} // namespace

// Builds the title line, a grid of kRows rows, the preview and the create button, and fills the
// pad body.
DialogBuilder::DialogBuilder(FrmMain &window, QWidget &padBody)
    : QWidget(&padBody),
      TxtTitle(calculatorField(tr("dialog title"), tr("Title of the dialog box"), this)),
      m_window(window)
{
    setObjectName(QStringLiteral("DialogBuilder"));
    setStyleSheet(theme::builderPadStyleSheet());
    // The title's length is limited by kDialogTitleLimit.
    TxtTitle->setMaxLength(qarmel::kDialogTitleLimit);
    auto *titleCaption = new QLabel(tr("Title"), this);
    titleCaption->setFont(fieldFont());

    auto *title = new QHBoxLayout;
    title->addWidget(titleCaption);
    title->addWidget(TxtTitle, 1);

    auto *rows = new QGridLayout;
    rows->setHorizontalSpacing(4);
    rows->setVerticalSpacing(3);
    // Each grid line holds check box, kind list, entry and variable in columns 0 to 3. Only the
    // entry column stretches.
    for (std::size_t row = 0; row < kRows; ++row) {
        addRow(row);
        const int line = static_cast<int>(row);
        rows->addWidget(ChK[row], line, 0);
        rows->addWidget(Comb[row], line, 1);
        rows->addWidget(TxtEntry[row], line, 2);
        rows->addWidget(TxtVar[row], line, 3);
    }
    rows->setColumnStretch(2, 1);

    m_preview = new BlockPreview(kCreateCaption, this);
    cmdDialog = new QPushButton(kCreateCaption, this);
    cmdDialog->setObjectName(QStringLiteral("cmdDialog"));
    cmdDialog->setProperty("create", true);
    cmdDialog->setCursor(Qt::PointingHandCursor);
    cmdDialog->setToolTip(tr("Insert the dialog block at the caret"));
    cmdDialog->setAccessibleName(kCreateCaption);
    auto *previewCaption = new QLabel(tr("Preview"), this);
    previewCaption->setObjectName(QStringLiteral("PreviewCaption"));

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(previewCaption);
    bottom->addStretch();
    bottom->addWidget(cmdDialog);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addLayout(title);
    layout->addLayout(rows);
    layout->addWidget(m_preview, 1);
    layout->addLayout(bottom);
    // Covers the whole pad body it was created in.
    setGeometry(padBody.rect());

    // Title edits refresh the preview here. The row controls are connected in addRow.
    connect(TxtTitle, &QLineEdit::textChanged, this, &DialogBuilder::refreshPreview);
    connect(cmdDialog, &QPushButton::clicked, this, &DialogBuilder::create);
    refreshPreview();
}

void DialogBuilder::addRow(std::size_t row)
{
    // Rows are shown counting from 1, so row 0 is named "Row 1".
    const int shownRow = static_cast<int>(row) + 1;
    ChK[row] = new QCheckBox(this);
    ChK[row]->setCursor(Qt::PointingHandCursor);
    ChK[row]->setToolTip(tr("Turn the answer into a value with expr()"));
    ChK[row]->setAccessibleName(tr("Row %1: turn the answer into a value").arg(shownRow));

    Comb[row] = new QComboBox(this);
    // The entries come from kindListEntries for this row and are read as Latin-1 text.
    for (const std::string_view entry : qarmel::kindListEntries(row))
        Comb[row]->addItem(QString::fromLatin1(entry.data(), static_cast<qsizetype>(entry.size())));
    // Index −1 means no kind is chosen yet. The list then shows the "Kind" placeholder, and form
    // passes −1 to rowKindAt.
    Comb[row]->setCurrentIndex(-1);
    Comb[row]->setPlaceholderText(tr("Kind"));
    QFont kindFont(fonts::kSmall);
    kindFont.setPointSizeF(8.5);
    Comb[row]->setFont(kindFont);
    Comb[row]->setFixedSize(kKindWidth, kControlHeight);
    Comb[row]->setCursor(Qt::PointingHandCursor);
    Comb[row]->setToolTip(tr("Request asks for a text, Text shows one, DropDown offers choices"));
    Comb[row]->setAccessibleName(tr("Row %1 kind").arg(shownRow));
    // The builder watches this list so eventFilter can call adjustRow when the list loses focus.
    Comb[row]->installEventFilter(this);

    TxtEntry[row] = calculatorField(tr("text or a,b"), tr("Row %1 prompt, text or choices").arg(shownRow), this);
    TxtVar[row] = calculatorField(tr("var"), tr("Row %1 variable").arg(shownRow), this);
    TxtVar[row]->setFixedWidth(kVariableWidth);
    // Starts from the initial variable limit. adjustRow changes it once a kind is chosen.
    m_variableLimits[row] = new TypingLimit(*TxtVar[row], qarmel::kInitialRowFieldSettings.variableLimit);

    // Every control of the row refreshes the preview on change, so the preview follows each edit.
    connect(ChK[row], &QCheckBox::toggled, this, &DialogBuilder::refreshPreview);
    connect(Comb[row], &QComboBox::currentIndexChanged, this, &DialogBuilder::refreshPreview);
    connect(TxtEntry[row], &QLineEdit::textChanged, this, &DialogBuilder::refreshPreview);
    connect(TxtVar[row], &QLineEdit::textChanged, this, &DialogBuilder::refreshPreview);
}

// Reads the widgets into a DialogForm. Every text passes through calculatorText, and each kind
// comes from its list's current index.
qarmel::DialogForm DialogBuilder::form() const
{
    qarmel::DialogForm form;
    form.title = calculatorText(TxtTitle->text());
    for (std::size_t row = 0; row < kRows; ++row)
        form.rows[row] = {qarmel::rowKindAt(Comb[row]->currentIndex()), ChK[row]->isChecked(),
                          calculatorText(TxtEntry[row]->text()), calculatorText(TxtVar[row]->text())};
    return form;
}

void DialogBuilder::adjustRow(std::size_t row)
{
    guarded(m_window.editor().messages(), [&] {
        // rowFieldSettings may give no settings for the kind. In that case the row is left as it
        // is.
        const auto settings = qarmel::rowFieldSettings(qarmel::rowKindAt(Comb[row]->currentIndex()));
        if (!settings)
            return;
        m_variableLimits[row]->setLimit(settings->variableLimit);
        QPalette palette = TxtVar[row]->palette();
        // The variable field's palette is copied with only its Base colour changed.
        palette.setColor(QPalette::Base, QApplication::palette().color(colourRole(settings->variableBackground)));
        TxtVar[row]->setPalette(palette);
        // Unchecked before it is disabled, so a disabled box never carries a tick into the form.
        // The toggled signal then refreshes the preview.
        if (!settings->checkBoxEnabled)
            ChK[row]->setChecked(false);
        ChK[row]->setEnabled(settings->checkBoxEnabled);
    });
}

void DialogBuilder::create()
{
    // Builds the block from the same form the preview shows. guarded sends problems to the
    // editor's message boxes.
    guarded(m_window.editor().messages(), [&] { m_window.editor().insertCommand(qarmel::dialogBlock(form())); });
}

bool DialogBuilder::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus-out events that leave the list are handled. The static_cast holds because a
    // FocusOut event is a QFocusEvent.
    if (event->type() == QEvent::FocusOut && isLeavingTheRow(*static_cast<QFocusEvent *>(event))) {
        // The watched object's position in Comb gives the row. Objects that are not kind lists are
        // passed through.
        const auto row = std::find(Comb.begin(), Comb.end(), watched);
        if (row != Comb.end())
            adjustRow(static_cast<std::size_t>(row - Comb.begin()));
    }
    // The event is always passed on, so the list still gets its focus-out.
    return QWidget::eventFilter(watched, event);
}

void DialogBuilder::refreshPreview()
{
    // Shows dialogBlock of the current form, which is what create would insert at this moment.
    guarded(m_window.editor().messages(), [&] { m_preview->showBlock(qarmel::dialogBlock(form())); });
}
