#pragma once

#include <QString>

// The open and save file dialogs; an empty result means the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(const QString &title, const QString &filter) = 0;
    virtual QString saveFileName(const QString &title, const QString &filter, const QString &suggestedName) = 0;
};

class QtFileDialogs : public FileDialogs {
public:
    QString openFileName(const QString &title, const QString &filter) override;
    QString saveFileName(const QString &title, const QString &filter, const QString &suggestedName) override;

private:
    // One dialog is shared by Open and Save, so both start in the folder used last.
    QString m_lastFolder;
};
