// Which sentences reach the screen reader: the player's verbosity, and no sentence twice running.
#pragma once

#include <QString>

// Full sentences; terse ones for a player who knows the game; terse without the countdown's
// seconds and confirmations; none.
enum class Verbosity { Full, Terse, Brief, Silent };

// How much a sentence matters to a player who cannot see the board.
enum class Weight {
    Chatter, // confirmations and the countdown's seconds: said in full and terse only
    Event,   // what the game does by itself (new game, departure, win, loss, pause)
    Answer,  // the reply to a key the player pressed: said again if asked again
    Setting  // the verbosity's own change: said even as it turns silent
};

struct Announcements
{
    Verbosity verbosity = Verbosity::Full;
    QString last; // the sentence said last

    // The sentence to say now, or an empty text when it stays unsaid: silent says nothing but
    // its own setting, brief leaves out the chatter, and a sentence just said is not said again
    // unless the player asked for it.
    QString pass(const QString &sentence, Weight weight);

    // Full, terse, brief, silent, and round again.
    void nextVerbosity();
    // Whether sentences take their short forms.
    bool terse() const { return verbosity == Verbosity::Terse || verbosity == Verbosity::Brief; }
};

// The verbosity as stored ("full", "terse", "brief", "silent"), and back; anything else reads as
// full.
QString verbosityKey(Verbosity v);
Verbosity verbosityFromKey(const QString &key);
// "Speech full" and the like, said when the player changes it.
QString verbositySentence(Verbosity v);
