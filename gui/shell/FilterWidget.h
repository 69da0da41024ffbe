#pragma once
// A one-line filter edit with the placeholder "Filter" and a fading clear
// button inside its end; emits filterChanged(text) for each change the user
// makes (not for text set by the program).

#include <QWidget>

class HintLineEdit;
class IconButton;

class FilterWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kButtonMargin = 22;

    // layoutMode 0 keeps the edit at the right end of the widget.
    explicit FilterWidget(QWidget* parent = nullptr, int layoutMode = 0);

    QString text() const;
    void setText(const QString& text);
    bool focusRefused() const;
    void setFocusRefused(bool refused);
    void setEditHeight(int height);

    HintLineEdit* editor() const { return m_editor; }
    IconButton* button() const { return m_button; }

signals:
    void filterChanged(QString text);

public slots:
    void reset();

private slots:
    void checkButton(QString text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    HintLineEdit* m_editor = nullptr;
    IconButton* m_button = nullptr;
    QString m_lastText;
};
