// Runs a long series of visits, category edits and option switches on a program folder with
// the program's own core and save path, until it is killed or the steps run out.
//
// Before each step changes the program folder, the same step runs on a rehearsal copy of it,
// and the SHA-1 of the library file, its backup and Options.ini as the rehearsal left them is
// appended to the log, one "<file> <hash>" line each ("absent" for a missing file). A save
// cut short in the program folder must therefore leave a content the log already names.
//
// Usage: save-driver <program folder> <rehearsal folder> <log file> <seed> <steps>
#include "app/Startup.h"
#include "config/IniFile.h"
#include "library/EntryLine.h"
#include "library/LibraryCommands.h"
#include "platform/UserInterface.h"
#include "shell/AppContext.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace {

// Confirms every question and answers input boxes with the text set before the step.
class AnsweringDialogs : public Dialogs {
public:
    Answer message(const QString&, const QString&, Icon, Buttons) override { return Answer::Ok; }
    QString input(const QString&, const QString&) override { return answer; }

    QString answer;
};

struct Step {
    enum class Kind { Visit, AddCategory, RenameCategory, DeleteCategory, ToggleSwitch };
    Kind kind = Kind::Visit;
    int number = 0; // the entry, the category (from 1) or the switch
    QString name;
};

// One program folder as the program's core sees it after start-up.
class ProgramCore {
public:
    explicit ProgramCore(const QString& folder)
        : ini_(dialogs_, folder), context_(folder, dialogs_, ini_),
          commands_(context_.library(), dialogs_) {}

    // The core start-up steps, the removal of save leftovers and the backup among them.
    void start() {
        Startup startup(context_);
        startup.setOptionsPath();
        startup.readFilePath();
        startup.readSettings();
        startup.createDataFolder();
        startup.removeSaveLeftovers();
        startup.listLibraryFiles();
        startup.openRememberedLibrary();
    }

    void run(const Step& step) {
        Library& library = context_.library();
        dialogs_.answer = step.name;
        switch (step.kind) {
        case Step::Kind::Visit:
            library.selection().setAddress(
                EntryLine::address(library.document().content().entries.at(step.number))
                    .toString());
            library.countVisit();
            break;
        case Step::Kind::AddCategory:
            commands_.addCategory();
            break;
        case Step::Kind::RenameCategory:
            library.selection().setCategoryName(
                library.document().content().categoryName(step.number));
            commands_.renameCategory();
            break;
        case Step::Kind::DeleteCategory:
            library.selection().setCategoryName(
                library.document().content().categoryName(step.number));
            commands_.deleteCategory();
            break;
        case Step::Kind::ToggleSwitch:
            context_.options().toggle(Options::Switch(step.number));
            break;
        }
    }

    const LibraryDocument& document() { return context_.library().document(); }

    // The files a step may save, by the names the log gives them.
    QList<std::pair<QByteArray, QString>> savedFiles() {
        const LibraryDocument& open = document();
        return {{"library", open.dataFolder().filePath(open.fileName())},
                {"backup", open.dataFolder().backupPath(open.fileName())},
                {"options", context_.options().optionsPath()}};
    }

private:
    AnsweringDialogs dialogs_;
    IniFile ini_;
    AppContext context_;
    LibraryCommands commands_;
};

// Categories up to this one are never deleted, so that the entries stay for visits.
constexpr int keptCategories = 10;

// A step chosen for the document as it is: mostly visits; only categories added after the
// first ten are deleted.
Step nextStep(std::mt19937& random, const LibraryDocument& document, int serial) {
    const auto below = [&random](int bound) {
        return std::uniform_int_distribution<int>(0, bound - 1)(random);
    };
    const int entries = int(document.content().entries.size());
    const int categories = document.content().categoryCount;
    Step step;
    step.name = QStringLiteral("分类%1").arg(serial);
    switch (below(10)) {
    case 5:
        step.kind = Step::Kind::AddCategory;
        break;
    case 6:
        step.kind = Step::Kind::RenameCategory;
        step.number = 1 + below(categories);
        break;
    case 7:
        step.kind =
            categories > keptCategories ? Step::Kind::DeleteCategory : Step::Kind::AddCategory;
        step.number = keptCategories + 1 + below(std::max(categories - keptCategories, 1));
        break;
    case 8:
    case 9:
        step.kind = Step::Kind::ToggleSwitch;
        step.number = below(5); // Set1 to Set5
        break;
    default:
        step.kind = entries > 0 ? Step::Kind::Visit : Step::Kind::AddCategory;
        step.number = entries > 0 ? below(entries) : 0;
    }
    return step;
}

QByteArray hashOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "absent";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
}

// Appends straight to the file, so that every line written survives a kill.
class HashLog {
public:
    explicit HashLog(const char* path) : fd_(::open(path, O_WRONLY | O_APPEND | O_CREAT, 0644)) {}
    ~HashLog() { ::close(fd_); }

    bool isOpen() const { return fd_ >= 0; }
    void record(ProgramCore& core) {
        QByteArray lines;
        for (const auto& [name, path] : core.savedFiles())
            lines += name + ' ' + hashOf(path) + '\n';
        if (::write(fd_, lines.constData(), size_t(lines.size())) != lines.size())
            std::exit(2);
    }

private:
    int fd_;
};

// The rehearsal folder made a copy of the program folder's settings, library files and backups.
void copyProgramFolder(const QString& from, const QString& to) {
    QDir(to).removeRecursively();
    for (const QString& sub : {QString(), QStringLiteral("DataFile"), QStringLiteral("Back")}) {
        const QDir source(from + u'/' + sub);
        QDir().mkpath(to + u'/' + sub);
        for (const QString& name : source.entryList(QDir::Files | QDir::Hidden))
            QFile::copy(source.filePath(name), to + u'/' + sub + u'/' + name);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <program folder> <rehearsal folder> <log> <seed> <steps>\n",
                     argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString rehearsalFolder = QString::fromLocal8Bit(argv[2]);
    HashLog log(argv[3]);
    if (!log.isOpen())
        return 2;
    std::mt19937 random(unsigned(std::strtoul(argv[4], nullptr, 10)));
    const long steps = std::strtol(argv[5], nullptr, 10);

    copyProgramFolder(folder, rehearsalFolder);
    ProgramCore rehearsal(rehearsalFolder);
    ProgramCore program(folder);
    rehearsal.start();
    log.record(rehearsal);
    program.start();
    for (long serial = 0; serial < steps; ++serial) {
        const Step step = nextStep(random, program.document(), int(serial));
        rehearsal.run(step);
        log.record(rehearsal);
        program.run(step);
    }
    return 0;
}
