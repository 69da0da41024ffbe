#pragma once
// The function windows of the program (live view, device manager, playback,
// logs, configuration, alarms, ...): one table says, per function id, which
// user right it needs and which factory makes its window. Each window is made
// on first use and handed out again afterwards; an id without a page gives
// null. The manager also keeps the four live-view pages apart and owns the
// tray icon with its menu.
//
// hasPower is the one rights check on every path that opens a function
// window; openFunction combines it with getFunctionWidget and shows the tip
// "Permission denied." (making nothing) when the user lacks the right.
//
// GUI thread only. The windows are made without a parent: the main window
// that shows one takes it into its layout and owns it.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>

class QAction;
class QMenu;
class QWidget;

class CFuncWidgetManager : public QObject {
    Q_OBJECT

public:
    // What a function needs of the logged-in user.
    // Administrator: a user of Type 0 (local or cloud); LocalAdministrator:
    // the built-in administrator of a local login.
    enum class Need { Nothing, RightBit, Administrator, LocalAdministrator };
    // Makes the window of a function id (the id is passed for the pages that
    // serve several ids).
    using Factory = QWidget* (*)(int functionId);
    struct Function {
        int id;
        Need need;
        int rightBit; // with Need::RightBit
        Factory factory; // null until the page exists
    };

    static CFuncWidgetManager* instance();
    static void destroy();
    static bool exists();

    // The table's row of an id, or null for an id that is no function.
    static const Function* function(int id);

    // The window of the id, made on first use; null for an id without a page.
    // Ids 2 to 5 mark their live-view page in use; the first request for id 34
    // makes the alarm information window (id 12) too, hidden.
    QWidget* getFunctionWidget(int id);
    // True when the logged-in user may open the id's function.
    bool hasPower(int id);
    // The checked way to open a function: without the right the tip
    // "Permission denied." shows and null comes back, with nothing made.
    QWidget* openFunction(int id);

    // For id 1: the first live-view page not in use (0 to 3), marked in use;
    // -1 when all are in use or for another id.
    int allocMonitorPage(int id);
    // For ids 2 to 5: that page is no longer in use.
    void releaseMonitorPage(int id);
    void setMonitorPageUsed(int index, bool used);
    bool isMonitorPageUsed(int index) const;

    // The function windows made so far, by id; nothing is made here.
    QList<int> madeFunctions() const;
    QWidget* madeWidget(int id) const;
    // Whether a made window holds work that ending the program would lose:
    // a page tells so through its invokable "bool hasUnsavedWork()", and
    // asks the person about it through "bool confirmLeave()" (false: stay).
    static bool hasUnsavedWork(QWidget* page);
    static bool confirmLeave(QWidget* page);

    // Registers an extra top-level window (a main window made from a tab
    // dragged out), deleted when the manager goes; returns 1.
    int addWidget(QWidget* window);

    // Replaces the factory of an id's row for this manager (tests stand in
    // for pages that are not built).
    void setFactory(int id, std::function<QWidget*(int)> factory);

    // Shows a captured picture modally and returns QDialog::Accepted to keep
    // the file, another dialog result to delete it, or a negative value when
    // the picture could not be loaded (the tip "Could not load the picture.", and the
    // file is deleted). The live view's capture dialog plugs in here; without
    // one the picture is kept unseen.
    using PicturePreview = std::function<int(long device, int channel, int window, const QString& path)>;
    void setPicturePreview(PicturePreview preview);

    static constexpr int kMonitorPages = 4;

signals:
    void setAlarmTipWidget();
    void closeAllWidget();
    void activated(QSystemTrayIcon::ActivationReason reason);

public slots:
    // A snapshot written (the bridge's capturePicture, queued into the GUI
    // thread): for one the operator took, the preview decides whether the
    // file stays; a timed one stays without a word. Snapshots that come
    // while the preview shows one are shown after it, in turn.
    void onPictureCaptured(long device, int channel, int window, const QString& path);
    // Sets the text of the tray menu's first action.
    void onSetActionText(const QString& text);

private:
    CFuncWidgetManager();
    ~CFuncWidgetManager() override;
    void buildTray();

    QHash<int, std::function<QWidget*(int)>> m_factories;
    QHash<int, QPointer<QWidget>> m_windows;
    bool m_monitorPageUsed[kMonitorPages] = {};
    QList<QPointer<QWidget>> m_extraWindows;
    QSystemTrayIcon* m_tray = nullptr;
    QMenu* m_trayMenu = nullptr;
    QAction* m_firstTrayAction = nullptr;
    PicturePreview m_picturePreview;
    struct Picture {
        long device;
        int channel;
        int window;
        QString path;
    };
    // Snapshots waiting for the preview while it shows another one.
    QList<Picture> m_waitingPictures;
    bool m_previewing = false;
};
