#pragma once

#include "service/ServiceRecords.h"
#include "service/ui/TFormVersion.h"

#include <QObject>
#include <QPointer>

#include <memory>

class Clock;
class Prompts;
class QTimer;
class QWidget;
class SettingsStore;
class THostThread;
class TLRDB;

// The main window's side of the message service: it starts the host thread once, and when the
// thread reports the end of its exchange, TimerHostThread (500 ms) frees the thread and offers
// the stored messages, and TimerMessages (1000 ms) shows them one by one and then the notice of
// a newer version. All of it runs on the user-interface thread, over the window's connection.
class MessageTimers : public QObject {
    Q_OBJECT
public:
    static constexpr int HostThreadDelayMs = 500;
    static constexpr int MessagesDelayMs = 1000;

    MessageTimers(TLRDB& db, SettingsStore& settings, Prompts& prompts, QWidget* window);
    ~MessageTimers() override;

    // Starts the exchange on its thread (once per start of the program).
    void startHostThread(const QString& databasePath, const Clock& clock,
                         const ServiceIdentity& identity, int frequency);
    // Ends the thread at once, even in the middle of a request, and frees it. Safe to call when
    // the thread has already been freed.
    void stopHostThread();

    THostThread* hostThread() const { return m_thread.get(); }
    QTimer* timerHostThread() const { return m_timerHostThread; }
    QTimer* timerMessages() const { return m_timerMessages; }
    // How the version window opens its link (tests keep the desktop out of it).
    void setLinkOpener(const TFormVersion::LinkOpener& opener) { m_opener = opener; }

    void TimerHostThreadTimer();
    void TimerMessagesTimer();

Q_SIGNALS:
    // TimerMessages has shown what there was to show.
    void messagesDone();

private:
    void showMessages();
    void showNewVersion();

    TLRDB& m_db;
    SettingsStore& m_settings;
    Prompts& m_prompts;
    QPointer<QWidget> m_window;
    std::unique_ptr<THostThread> m_thread;
    QTimer* m_timerHostThread;
    QTimer* m_timerMessages;
    QString m_programVersion;
    bool m_showMessages = false;
    TFormVersion::LinkOpener m_opener;
};
