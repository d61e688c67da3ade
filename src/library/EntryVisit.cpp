#include "EntryVisit.h"

#include "Library.h"
#include "VisitHint.h"
#include "browse/DefaultBrowser.h"
#include "config/Options.h"

EntryVisit::EntryVisit(Library& library, DefaultBrowser& browser, const Options& options)
    : library_(library), browser_(browser), options_(options) {}

void EntryVisit::open() {
    if (browser_.open(library_.selection().address()))
        library_.countVisit();
}

QString EntryVisit::hintFor(const QString& rowText) const {
    const QString hint = VisitHint::of(library_.document().entries(), rowText,
                                       options_.isOn(Options::Switch::ShowNames));
    return VisitHint::forDisplay(hint);
}
