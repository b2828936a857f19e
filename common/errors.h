#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Every failure the user may see is one of these, carrying the text shown in the
// error box. They are caught in one place only: the handler guard (guard.h).
class EDawnlarkError : public std::exception
{
public:
    explicit EDawnlarkError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8())
    {
    }
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

#define DAWNLARK_ERROR_CLASS(Name)                                                                 \
    class Name : public EDawnlarkError                                                             \
    {                                                                                              \
    public:                                                                                        \
        using EDawnlarkError::EDawnlarkError;                                                      \
    }

// Audio device failures ("No MCI device open", the decoder's own text).
DAWNLARK_ERROR_CLASS(EMCIDeviceError);
// Text that is not a number or a time ("'%s' is not a valid integer value").
DAWNLARK_ERROR_CLASS(EConvertError);
// A settings file that cannot be written ("Unable to write to %s").
DAWNLARK_ERROR_CLASS(EIniFileException);
// A list index outside the list ("List index out of bounds (%d)").
DAWNLARK_ERROR_CLASS(EStringListError);
// A file that cannot be created ("Cannot create file "%s". %s").
DAWNLARK_ERROR_CLASS(EFCreateError);
// A file whose contents are not what they claim ("Invalid file format.").
DAWNLARK_ERROR_CLASS(EInvalidFormat);

// "List index out of bounds (%d)"
[[noreturn]] void throwListIndexError(int index);
