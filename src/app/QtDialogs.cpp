/*
 * Implements Dialogs with modal Qt boxes. message maps the icon and button choices onto
 * QMessageBox and folds its answer into Ok or Cancel; input asks for one line of text.
 */
#include "app/QtDialogs.h"

#include <QInputDialog>
#include <QMessageBox>

QString QtDialogs::displayText(const QString& text) {
    QString shown = text;
    // LF-CR pairs are replaced first, so "a\n\rb" becomes one break ("a\nb") and not two. CR-LF
    // pairs follow, then any lone CR.
    shown.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

Dialogs::Answer QtDialogs::message(const QString& text, const QString& title, Icon icon,
                                   Buttons buttons) {
    // Icons other than Exclamation and Critical show no icon.
    const QMessageBox::Icon boxIcon = icon == Icon::Exclamation ? QMessageBox::Warning
                                      : icon == Icon::Critical  ? QMessageBox::Critical
                                                                : QMessageBox::NoIcon;
    const QMessageBox::StandardButtons shown =
        buttons == Buttons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
        : buttons == Buttons::YesNo  ? QMessageBox::Yes | QMessageBox::No
                                     : QMessageBox::Ok;
    QMessageBox box(boxIcon, title, displayText(text), shown);
    // A yes-or-no question starts on the answer that changes nothing.
    box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::No : QMessageBox::Ok);
    const int answer = box.exec();
    // Ok and Yes count as Ok; any other answer counts as Cancel.
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes ? Answer::Ok : Answer::Cancel;
}

QString QtDialogs::input(const QString& prompt, const QString& title) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, QString(), &ok);
    // A cancelled dialog answers a null string, which callers see as empty, the same as an
    // accepted empty answer.
    return ok ? answer : QString();
}
