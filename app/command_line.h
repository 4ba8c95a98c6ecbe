// The switches with which a calling program pre-fills the case, chooses the
// edition and names the case and the file it reads the result from; each is
// one row of the table in command_line.cpp (its letters, how its value is
// read and taken, why it is refused, whether it alone hands a second start's
// case over).
// The command line is the caller's text in UTF-8 (support/caller_text.h),
// split into words as Windows programs split theirs; a switch is a word "/"
// name "=" value, its name and a category value read without regard to
// case. Other words are the caller's own and are ignored.
#pragma once

#include <vector>

#include "app/result_file.h"
#include "staging/catalogue.h"
#include "staging/size_validation.h"
#include "support/port.h"

namespace qorvex {

// A switch given and not taken.
struct DroppedSwitch {
    Text word;    // as the command line gives it
    Text reason;  // why, as the start's message names it
};

// What a command line names in the edition of the case, taken or not.
struct CommandLineCase {
    bool shortCase;  // 3 bytes or fewer: the defaults only, and no pane shown
    Diameter solid;  // EmptyDiameter unless given and taken
    Diameter whole;
    bool tGiven;
    int tCategoryRow;  // 0 unless taken
    bool nGiven;
    int nCategoryRow;  // 0 unless taken; also 0 for NX, which has no row
    bool nx;
    bool mGiven;
    int mCategoryRow;
    const Edition* chosenEdition;         // by "/E=8" or "/E=9"; null otherwise
    std::vector<CallerText> callerTexts;  // every text switch taken: /ID=, /O= and any other
    std::vector<DroppedSwitch> dropped;
};

// What reading a switch's value sees.
struct SwitchReading {
    const Edition& edition;
    Port* fileSystem;
    const char* letters;
    const Text& value;
};

// One switch: its letters (upper case; the command line may give either
// case); how its value is read and taken into the case read, false when it
// is refused; why a refused value is not taken, as the start's message names
// it (%1 the edition's number, %2 the letters), null where the take names
// why itself by rules of their own (a result file's path); and whether a
// second start whose command line names it, and no other switch, hands its
// case over to the running copy.
struct SwitchDefinition {
    const char* letters;
    bool (*take)(const SwitchReading& reading, CommandLineCase& read, Text& why);
    const char* refusal;
    bool handsOverCase;
};

struct SwitchTable {
    const SwitchDefinition* rows;
    size_t count;
};

// The program's switches.
extern const SwitchTable commandLineSwitches;

// The words of a command line as Windows splits one (blanks and tabs
// separate, double quotes group and are removed, backslashes before a quote
// escape it), after the program's name. The first word is the program's
// name unless it begins with "/", as when a caller leaves the name out.
std::vector<Text> commandLineArguments(const Text& commandLine);

// Reads the command line in the edition, changing nothing. With a port, a
// "/O=" path is also checked on the file system (resultFilePathRefusalOnDisk);
// without one, by its text alone.
CommandLineCase readCommandLineCase(const Edition& edition, const Text& commandLine, Port* fileSystem = NULL);
// The same with the switches of the table.
CommandLineCase readCommandLineCase(const SwitchTable& switches, const Edition& edition,
                                    const Text& commandLine, Port* fileSystem = NULL);

// What a start without switches sets: N0 and M0 ticked and in force, and
// their category boxes ticked. Also the start of a new case after a switch of
// edition, once the category boxes of the new edition exist.
void setPlainStartDefaults(Staging& staging, Port& port);

// The edition "/E=8" or "/E=9" chooses for this start; null without the
// switch or with another value.
const Edition* editionChosenOnCommandLine(const Text& commandLine);

// Reads the process's whole command line (program path included), sets the
// diameters, flags and in-force flags, the case ID and the result file it
// names and ticks category boxes of the edition in force. A group whose switch was given and not taken is
// left without a tick, so that the Stage command asks for it; and when any switch was not taken, no group
// gets the N0 or M0 of a plain start, since the caller's own may be among the words not taken. Returns false
// in the short case, where only the N0 and M0 defaults are set and no pane is to be shown.
bool ReadCommandLine(Staging& staging, Port& port, const Text& commandLine);

// Whether a second start with this command line hands its case over: it
// names, with a value, a switch whose row says so.
bool commandLineHandsOverCase(const Text& commandLine);
bool commandLineHandsOverCase(const SwitchTable& switches, const Text& commandLine);

// One message (OK, warning icon, owner the main window) naming every switch
// given and not taken as the caller sent it (shownCallerText), each with
// why; nothing when all were taken.
void tellSwitchesNotTaken(const Staging& staging, Port& port, const Text& commandLine);

// The case the command line names in the edition, as a question about it
// shows it: "TNM第9版　充実成分径 12mm　病変全体径 25mm　T1b　N1　M0".
Text describeCommandLineCase(const Edition& edition, const Text& commandLine);

}  // namespace qorvex
