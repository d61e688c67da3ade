#pragma once

#include "platform/UserInterface.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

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
        if (onMessage)
            onMessage(messages.last());
        return answers.isEmpty() ? Answer::Ok : answers.dequeue();
    }
    QString input(const QString& prompt, const QString& title) override {
        inputs.append({prompt, title});
        return typed.isEmpty() ? QString() : typed.dequeue();
    }

    // Runs as each box is shown, while the program waits for its answer.
    std::function<void(const Shown&)> onMessage;
    QList<Shown> messages;
    QList<Asked> inputs;
    QQueue<Answer> answers;
    QQueue<QString> typed;
};
