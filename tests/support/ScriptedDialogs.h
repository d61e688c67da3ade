#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>

// Dialogs for tests: records every box and answers from queues (OK and empty text when
// a queue runs dry).
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString text;
        QString title;
        Icon icon;
        Buttons buttons;
    };
    struct Asked {
        QString prompt;
        QString title;
    };

    Answer message(const QString& text, const QString& title, Icon icon,
                   Buttons buttons = Buttons::Ok) override {
        messages.append({text, title, icon, buttons});
        return answers.isEmpty() ? Answer::Ok : answers.dequeue();
    }
    QString input(const QString& prompt, const QString& title) override {
        inputs.append({prompt, title});
        return typed.isEmpty() ? QString() : typed.dequeue();
    }

    QList<Shown> messages;
    QList<Asked> inputs;
    QQueue<Answer> answers;
    QQueue<QString> typed;
};
