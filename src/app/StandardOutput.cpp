#include "app/StandardOutput.h"

#include "toolkit/files/TextFiles.h"

#include <QIODevice>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

// Writes through to the descriptor with write(2), resuming after short writes; the first
// failure is remembered and refuses every later write, so the text stream reports it too.
class TStandardOutput::TDevice final : public QIODevice {
public:
    explicit TDevice(int descriptor) : m_descriptor(descriptor) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    int Error() const { return m_error; }
    int Descriptor() const { return m_descriptor; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (m_error == 0)
            m_error = WriteAll(m_descriptor, QByteArrayView(data, size));
        return m_error == 0 ? size : -1;
    }

private:
    int m_descriptor;
    int m_error = 0;
};

TStandardOutput::TStandardOutput(int descriptor)
    : m_device(std::make_unique<TDevice>(descriptor)), m_text(m_device.get()) {}

// The text stream goes first and sends what it still holds.
TStandardOutput::~TStandardOutput() = default;

QString TStandardOutput::Finish() {
    m_text.flush();
    if (m_device->Error() != 0)
        return WriteFailureReason(m_device->Error());
    if (m_text.status() != QTextStream::Ok)
        return QStringLiteral("the text could not be written");
    // Whatever went through the C library's stream instead.
    if (m_device->Descriptor() == STDOUT_FILENO &&
        (std::fflush(stdout) != 0 || std::ferror(stdout)))
        return WriteFailureReason(errno);
    return {};
}

QString StandardOutputFailure(const char* program, const QString& reason) {
    return QStringLiteral("%1: cannot write to standard output: %2\n")
        .arg(QString::fromLatin1(program), reason);
}

QString WriteFailureReason(int error) {
    switch (error) {
    case EPIPE:
        return QStringLiteral("the program reading it closed the pipe");
    case EBADF:
        return QStringLiteral("it is closed");
    default:
        return WriteErrorReason(error);
    }
}
