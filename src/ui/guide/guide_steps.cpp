/*
 * Holds the guide's six steps in a fixed table, in the order shown. Each has a title and a text
 * kept as untranslated sources marked with QT_TRANSLATE_NOOP, and the GuideMark saying what it
 * points at. GuideSteps hands out that table. GuideText translates a source only when it is asked
 * for, so each paint uses the language loaded at that time. A wrong context makes the lookup miss,
 * and the English source shows instead.
 */
#include "ui/guide/guide_steps.h"

#include <QCoreApplication>

namespace kordanth {

namespace {

// Must equal the context written in each QT_TRANSLATE_NOOP above; the overlay's counter uses the
// same one.
constexpr const char *kContext = "FirstGameGuide";

// The first step marks nothing, so that the guide's arrival leaves the board
// as it was.
constexpr std::array<GuideStep, kGuideSteps> kSteps{{
    {QT_TRANSLATE_NOOP("FirstGameGuide", "Your first game"),
     QT_TRANSLATE_NOOP("FirstGameGuide",
                       "A short tour of a turn. The game goes on while it is open: click and "
                       "type as usual. Next and Back walk through it."),
     GuideMark::Nothing},
    {QT_TRANSLATE_NOOP("FirstGameGuide", "Your countries"),
     QT_TRANSLATE_NOOP("FirstGameGuide",
                       "The ringed countries are yours. Each label shows its owner's mark and "
                       "colour and the armies standing there."),
     GuideMark::OwnCountries},
    {QT_TRANSLATE_NOOP("FirstGameGuide", "Placing armies"),
     QT_TRANSLATE_NOOP("FirstGameGuide",
                       "Your new armies wait under Not Allocated. Click your countries to place "
                       "them, one step a click; the keys 1 to 5 change the step."),
     GuideMark::Allocation},
    {QT_TRANSLATE_NOOP("FirstGameGuide", "Attacking"),
     QT_TRANSLATE_NOOP("FirstGameGuide",
                       "Once all are placed, click your country with 2 armies or more, then an "
                       "enemy neighbour. Each click throws the dice, shown below the map."),
     GuideMark::Attack},
    {QT_TRANSLATE_NOOP("FirstGameGuide", "Ending the turn"),
     QT_TRANSLATE_NOOP("FirstGameGuide",
                       "End Turn hands over to the next player. Before that you may make one "
                       "free move to a neighbour of your own; it ends your turn."),
     GuideMark::EndTurn},
    {QT_TRANSLATE_NOOP("FirstGameGuide", "The status line"),
     QT_TRANSLATE_NOOP("FirstGameGuide",
                       "Under the map: on the left, why a click did nothing; on the right, with "
                       "a country selected, the odds of taking the enemy you point at."),
     GuideMark::StatusLine},
}};

} // namespace

// A reference to the one static table; callers index it from 0 to kGuideSteps − 1.
const std::array<GuideStep, kGuideSteps> &GuideSteps() { return kSteps; }

// A source with no translation comes back as it is, in English.
QString GuideText(const char *source) { return QCoreApplication::translate(kContext, source); }

} // namespace kordanth
