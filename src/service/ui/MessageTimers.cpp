#include "service/ui/MessageTimers.h"

#include "core/Prompts.h"
#include "service/THostThread.h"
#include "service/VersionNumber.h"
#include "service/ui/TFormMessage.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QTimer>
#include <QWidget>

MessageTimers::MessageTimers(TLRDB& db, SettingsStore& settings, Prompts& prompts, QWidget* window)
    : QObject(window), m_db(db), m_settings(settings), m_prompts(prompts), m_window(window),
      m_timerHostThread(new QTimer(this)), m_timerMessages(new QTimer(this)) {
    m_timerHostThread->setObjectName(QStringLiteral("TimerHostThread"));
    m_timerHostThread->setInterval(HostThreadDelayMs);
    m_timerMessages->setObjectName(QStringLiteral("TimerMessages"));
    m_timerMessages->setInterval(MessagesDelayMs);
    connect(m_timerHostThread, &QTimer::timeout, this, &MessageTimers::TimerHostThreadTimer);
    connect(m_timerMessages, &QTimer::timeout, this, &MessageTimers::TimerMessagesTimer);
}

MessageTimers::~MessageTimers() {
    stopHostThread();
}

void MessageTimers::startHostThread(const QString& databasePath, const Clock& clock,
                                    const ServiceIdentity& identity, int frequency) {
    if (m_thread)
        return;
    m_programVersion = identity.version;
    m_thread = std::make_unique<THostThread>(databasePath, clock);
    m_thread->setIdentity(identity);
    m_thread->setFrequency(frequency);
    // Queued: the thread emits from its own thread, the timer belongs to this one.
    connect(m_thread.get(), &THostThread::exchangeEnded, m_timerHostThread,
            qOverload<>(&QTimer::start));
    m_thread->start();
}

void MessageTimers::stopHostThread() {
    if (!m_thread)
        return;
    m_thread->stop();
    // The thread's event loop ends at once and its request is aborted with it, so this wait is
    // short; the thread is freed only once it has finished.
    m_thread->wait();
    m_thread.reset();
}

void MessageTimers::TimerHostThreadTimer() {
    m_timerHostThread->stop();
    if (m_thread && m_thread->done())
        stopHostThread();
    int count = 0;
    try {
        m_db.CountMessages(count);
    } catch (const DbError&) {
        count = 0;
    }
    if (count > 0)
        m_showMessages = m_prompts
                             .ask({PromptKind::Information,
                                   QStringLiteral("There are messages.\r\nWould you like to view them?"),
                                   PromptButtons::YesNo, {}})
                             .accepted;
    m_timerMessages->start();
}

void MessageTimers::TimerMessagesTimer() {
    m_timerMessages->stop();
    try {
        if (m_showMessages)
            showMessages();
        showNewVersion();
    } catch (const DbError&) {
        // The messages stay stored and are offered again at the next start.
    }
    Q_EMIT messagesDone();
}

void MessageTimers::showMessages() {
    int count = 0;
    m_db.CountMessages(count);
    // At most the messages counted now: one that cannot be deleted is not shown again and
    // again.
    for (int shown = 0; shown < count; ++shown) {
        ServiceMessage message;
        if (m_db.GetFirstMessage(message) != ResultCode::Ok || message.id.isEmpty())
            return;
        TFormMessage window(message.header, message.description, m_window);
        window.exec();
        if (m_db.DeleteMessage(message.id) != ResultCode::Ok)
            return;
    }
}

void MessageTimers::showNewVersion() {
    const QString current = m_settings.text(SettingsKeys::CVersion);
    if (current.isEmpty())
        return;
    if (!VersionNumber(current).isNewerThan(VersionNumber(m_programVersion)))
        return;
    const QString url = m_settings.text(SettingsKeys::CVUrl);
    if (url.isEmpty())
        return;
    TFormVersion window(m_programVersion, current, url, m_window);
    if (m_opener)
        window.setLinkOpener(m_opener);
    window.exec();
}
