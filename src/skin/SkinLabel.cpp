/*
 * Gives each label its own MouseReport, built with the label.
 */
#include "SkinLabel.h"

#include "MouseReport.h"

SkinLabel::SkinLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent), mouse_(new MouseReport(this)) {}
