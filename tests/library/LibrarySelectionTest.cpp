/*
 * Drives a LibrarySelection through a table of setter calls while a spy watches each of its four
 * change signals. Each call must fire only its own value's signal, exactly once, carrying the new
 * value. Setting a value it already holds must fire nothing. The cases run in order on one
 * selection, so each "same" case repeats the value the case before it set.
 */
#include "library/LibrarySelection.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Each value has its own signal, sent when the value changes and only then.
TEST(LibrarySelection, EachValueSignalsItsOwnChanges) {
    LibrarySelection selection;
    QSignalSpy files(&selection, &LibrarySelection::fileNameChanged);
    QSignalSpy categories(&selection, &LibrarySelection::categoryNameChanged);
    QSignalSpy addresses(&selection, &LibrarySelection::addressChanged);
    QSignalSpy rows(&selection, &LibrarySelection::selectedRowChanged);
    const struct {
        const char* change;
        std::function<void()> run;
        QSignalSpy* signal; // nullptr: nothing changes
        QVariant sent;
    } cases[] = {
        {"file", [&] { selection.setFileName("a.wf3"); }, &files, "a.wf3"},
        {"same file", [&] { selection.setFileName("a.wf3"); }, nullptr, {}},
        {"category", [&] { selection.setCategoryName("c"); }, &categories, "c"},
        {"same category", [&] { selection.setCategoryName("c"); }, nullptr, {}},
        {"address", [&] { selection.setAddress("http://a.cn/"); }, &addresses, "http://a.cn/"},
        {"same address", [&] { selection.setAddress("http://a.cn/"); }, nullptr, {}},
        {"row", [&] { selection.setSelectedRow(3); }, &rows, 3},
        {"same row", [&] { selection.setSelectedRow(3); }, nullptr, {}},
        {"no row", [&] { selection.setSelectedRow(-1); }, &rows, -1},
    };
    for (const auto& c : cases) {
        c.run();
        // After each call, every spy but the expected one must still be empty.
        for (QSignalSpy* spy : {&files, &categories, &addresses, &rows}) {
            if (spy != c.signal) {
                EXPECT_TRUE(spy->isEmpty()) << c.change;
                continue;
            }
            ASSERT_EQ(spy->size(), 1) << c.change;
            // takeFirst removes the one emission, so this spy is empty again when the next case
            // checks it.
            EXPECT_EQ(spy->takeFirst().at(0), c.sent) << c.change;
        }
    }
    EXPECT_EQ(selection.fileName(), "a.wf3");
    EXPECT_EQ(selection.categoryName(), "c");
    EXPECT_EQ(selection.address(), "http://a.cn/");
    // The last case set the row to -1, so the selection ends with no row while the other values
    // keep what was last set.
    EXPECT_EQ(selection.selectedRow(), -1);
}

} // namespace
