#pragma once
// The snapshot schedule of a channel (type 34, 1356 bytes): the number of
// pictures taken before an event (kept within 1 to 3) and the weekly
// schedule, which must pass the time check in Auto before a save.
// GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

class CScheduleEditor;
class QLineEdit;

class CSnapConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CSnapConfig(QWidget* parent = nullptr);

    CScheduleEditor* schedule() const { return m_schedule; }
    QLineEdit* preSnap() const { return m_preSnap; }

signals:
    void returnToMainPanel();

public slots:
    void onOK();
    void onApply();
    void onPrePictureChanged(const QString& text);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    bool checkInput();

    CScheduleEditor* m_schedule = nullptr;
    QLineEdit* m_preSnap = nullptr;
};
