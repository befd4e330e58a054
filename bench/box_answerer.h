#pragma once

#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

namespace zubble::bench {

// Answers every message box of the game as soon as it shows, as a player
// would, and counts them; no polling for it. Installed on the application.
class BoxAnswerer final : public QObject {
public:
    bool answering = true;
    int answered = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(watched);
            box && answering && event->type() == QEvent::Show) {
            ++answered;
            QTimer::singleShot(0, box, [box] { box->accept(); });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace zubble::bench
