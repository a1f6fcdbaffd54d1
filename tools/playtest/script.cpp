/*
 * Runs a script by looking up the first word of each line in a table of commands and calling the
 * entry, which takes its arguments from the rest of the line and passes them to the driver.
 * Failures are thrown as plain messages and gain the script's name, line number and text in one
 * place. The help text comes from the same table, so a command added there is both run and listed.
 */
#include "playtest/script.h"

#include <algorithm>
#include <cstdio>
#include <istream>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/text/format.h"
#include "playtest/way_home.h"

namespace velmora::playtest {
namespace {

// One week, in seconds.
constexpr double kLongestWait = 7 * 24 * 3600;

/// The unread part of a line.
class Words {
public:
    // What is left is kept trimmed at both ends, so AtEnd needs only to test for an empty string.
    explicit Words(std::string_view line) : _rest(Trim(line)) {}

    bool AtEnd() const { return _rest.empty(); }

    /// A word with spaces in it stands in double quotes.
    std::string Word() {
        if (AtEnd()) throw Error("an argument is missing");
        const bool isQuoted = _rest.front() == '"';
        // The search for the closing quote starts at 1, past the opening one. There is no escape
        // for a quote inside a word.
        const size_t end = isQuoted ? _rest.find('"', 1) : _rest.find_first_of(" \t");
        if (isQuoted && end == std::string::npos) throw Error("a quote is not closed");
        const std::string word = isQuoted ? _rest.substr(1, end - 1) : _rest.substr(0, end);
        // Skips the space or closing quote: after "Shop Panel" 5 is read, 5 is left. The test for
        // npos matters, as npos + 1 wraps to 0 and the same word would be read again without end.
        _rest = end == std::string::npos ? "" : Trim(_rest.substr(end + 1));
        return word;
    }

    /// All that is left, with or without quotes around it. "\n" is a line break.
    std::string Text() {
        if (AtEnd()) throw Error("the text is missing");
        std::string text = std::exchange(_rest, {});
        // The length test keeps a lone quote as text, while a pair with nothing between gives an
        // empty text.
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        return ReplaceAll(text, "\\n", "\n");
    }

    double Amount(double largest) {
        const double amount = ParseDouble(Word());
        if (amount < 0 || amount > largest) throw Error(Format("{0} is not between 0 and {1}", amount, largest));
        return amount;
    }

    // Braces evaluate from left to right, so x is read before y. A call with parentheses would not
    // promise that order.
    Vec2 Point() { return {ParseFloat(Word()), ParseFloat(Word())}; }

private:
    std::string _rest;
};

void Tap(Driver& driver, Words& words) {
    const std::string first = words.Word();
    // One word is a node and two are a point, so a node name with a space in it needs quotes.
    words.AtEnd() ? driver.Tap(first) : driver.Tap(Vec2(ParseFloat(first), ParseFloat(words.Word())));
}

void WaitFor(Driver& driver, Words& words) {
    const std::string node = words.Word();
    driver.WaitFor(node, words.AtEnd() ? Driver::kDefaultPatience : words.Amount(kLongestWait));
}

void Drag(Driver& driver, Words& words) {
    // Read in a statement of its own, because the order in which function arguments are evaluated
    // is not fixed.
    const Vec2 from = words.Point();
    driver.Drag(from, words.Point());
}

void Expect(Driver& driver, Words& words) {
    const std::string node = words.Word();
    driver.Expect(node, words.Text());
}

void Dump(Driver& driver, Words& words) {
    std::fputs(driver.Dump(words.AtEnd() ? std::string() : words.Word()).c_str(), stdout);
    // Flushed at once, so that a program which feeds the script through a pipe can read the answer
    // before it sends the next command.
    std::fflush(stdout);
}

void PrintVisits(Driver& driver, Words&) {
    for (const auto& [place, count] : driver.MonkeyVisits()) std::printf("%d %s\n", count, place.c_str());
    std::fflush(stdout);
}

// Holds a plain function pointer, so a lambda in the table may not capture anything; in return the
// table can be constexpr.
struct Command {
    std::string_view name;
    std::string_view arguments;
    void (*run)(Driver&, Words&);
    bool endsScript = false;
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](Driver& driver, Words& words) { driver.Wait(words.Amount(kLongestWait)); }},
    {"clock", "SECONDS", [](Driver& driver, Words& words) { driver.MoveClock(words.Amount(1e11)); }},
    {"wait-for", "NODE [SECONDS]", WaitFor},
    {"tap", "NODE | X Y", Tap},
    {"try-tap", "NODE", [](Driver& driver, Words& words) { driver.TryTap(words.Word()); }},
    {"drag", "X1 Y1 X2 Y2", Drag},
    {"type", "TEXT", [](Driver& driver, Words& words) { driver.Type(words.Text()); }},
    {"back", "", [](Driver& driver, Words&) { driver.Back(); }},
    {"expect", "NODE TEXT", Expect},
    {"dump", "[SHOT]", Dump},
    {"shot", "FILE.png", [](Driver& driver, Words& words) { driver.Shot(words.Word()); }},
    {"monkey", "COUNT", [](Driver& driver, Words& words) { driver.Monkey(static_cast<int>(words.Amount(1e9))); }},
    {"visits", "", PrintVisits},
    {"home", "", [](Driver& driver, Words&) { GoHome(driver); }},
    {"quit", "", [](Driver& driver, Words&) { driver.Quit(); }, true},
    {"kill", "", [](Driver& driver, Words&) { driver.Kill(); }, true},
};

/// False when the script ends here.
bool RunLine(Driver& driver, const std::string& line) {
    Words words(line);
    const auto* command = std::ranges::find(kCommands, words.Word(), &Command::name);
    if (command == std::end(kCommands)) throw Error("there is no such command");
    command->run(driver, words);
    // Can only be tested after the run, since each command decides for itself how many words it
    // takes. By then the command has had its effect.
    if (!words.AtEnd()) throw Error("there are too many arguments");
    return !command->endsScript;
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, const std::string& name) {
    std::string line;
    // Skipped lines are counted too, so the number in an error is the one that an editor shows.
    for (int number = 1; std::getline(script, line); ++number) {
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        try {
            if (!RunLine(driver, line)) return;
        } catch (const std::exception& error) {
            // Catches every standard exception, so a failure from the library also names its line.
            throw Error(Format("{0}:{1}: {2}: {3}", name, number, line, error.what()));
        }
    }
}

std::string ListCommands() {
    std::string list;
    for (const Command& command : kCommands) list += Format("  {0} {1}\n", command.name, command.arguments);
    return list;
}

}  // namespace velmora::playtest
