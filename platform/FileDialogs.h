// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The open and save file dialogs; an empty result means the user cancelled. A save dialog also
// tells which entry of its filter was chosen, so a name typed without extension can get one.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(const QString &title, const QString &filter) = 0;
    virtual QString saveFileName(const QString &title, const QString &filter, const QString &suggestedName,
                                 QString *selectedFilter = nullptr) = 0;
};

class QtFileDialogs : public FileDialogs {
public:
    QString openFileName(const QString &title, const QString &filter) override;
    QString saveFileName(const QString &title, const QString &filter, const QString &suggestedName,
                         QString *selectedFilter = nullptr) override;

private:
    // One dialog is shared by Open and Save, so both start in the folder used last.
    QString m_lastFolder;
};
