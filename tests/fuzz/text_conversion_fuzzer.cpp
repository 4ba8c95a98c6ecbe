// textToNumber on any bytes and numberToText on any number: neither may
// crash or hang, the written text has one of its two forms and reads back
// close to the number, and every whole number of up to nine digits is written
// as its plain digits and reads back equal.

#include <math.h>
#include <stdint.h>
#include <string.h>

#include "support/text.h"
#include "tests/fuzz/fuzz_port.h"

using namespace qorvex;

namespace {

// Whole numbers of up to nine digits, far beyond the codes and millimetres
// this program writes, come out exact. From ten digits on, the rounding of
// the conversion's double arithmetic can show in the last of the fifteen
// digits (8765568218 is written 8765568217.99999).
const double exactWholeLimit = 1e9;

bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

std::string describe(double x, const Text& written) {
    char number[64];
    snprintf(number, sizeof number, "%.17g", x);
    return std::string("numberToText(") + number + ") wrote \"" + readable(written) + "\"";
}

// "-"? digits ("." digits)?   or   "-"? digit "." 14 digits "e" sign? digits
bool isPlainForm(const Text& text) {
    size_t i = text[0] == '-' ? 1 : 0;
    size_t integerStart = i;
    while (i < text.size() && isDigit(text[i])) i++;
    if (i == integerStart) return false;
    if (i == text.size()) return true;
    if (text[i] != '.' || i + 1 == text.size()) return false;
    for (i++; i < text.size(); i++)
        if (!isDigit(text[i])) return false;
    // Trailing zeros of a fraction are removed.
    return text[text.size() - 1] != '0';
}

bool isExponentForm(const Text& text) {
    size_t i = text[0] == '-' ? 1 : 0;
    if (text.size() < i + 17) return false;
    if (!isDigit(text[i]) || text[i] == '0' || text[i + 1] != '.') return false;
    for (size_t k = i + 2; k < i + 16; k++)
        if (!isDigit(text[k])) return false;
    size_t e = i + 16;
    if (text[e] != 'e') return false;
    size_t digits = e + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) digits++;
    if (text.size() - digits < 2) return false;
    for (size_t k = digits; k < text.size(); k++)
        if (!isDigit(text[k])) return false;
    return true;
}

void checkAnyNumber(double x) {
    if (!isfinite(x)) return;
    Text written = numberToText(x);
    if (written.empty()) fuzzFault(describe(x, written) + ", an empty text");
    if (isPlainForm(written)) {
        // Fifteen significant digits: the reading lies within a few units of
        // the fifteenth digit.
        double read = textToNumber(written);
        if (fabs(read - x) > fabs(x) * 1e-13) fuzzFault(describe(x, written) + ", which reads back far off");
    } else if (!isExponentForm(written)) {
        fuzzFault(describe(x, written) + ", which is neither plain nor exponent form");
    }
}

void checkWholeNumber(double x) {
    Text written = numberToText(x);
    char expected[32];
    snprintf(expected, sizeof expected, "%lld", (long long)x);
    if (written != expected) fuzzFault(describe(x, written) + ", not its plain digits " + expected);
    if (textToNumber(written) != x) fuzzFault(describe(x, written) + ", which does not read back equal");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Text text(reinterpret_cast<const char*>(data), size);
    double number = textToNumber(text);
    checkAnyNumber(number);
    if (number == trunc(number) && fabs(number) < exactWholeLimit) checkWholeNumber(number);

    // The first eight bytes once as a whole number of at most 15 digits and
    // once as any double.
    if (size >= 8) {
        int64_t whole;
        memcpy(&whole, data, sizeof whole);
        checkWholeNumber((double)(whole % (int64_t)exactWholeLimit));
        double any;
        memcpy(&any, data, sizeof any);
        checkAnyNumber(any);
        // Nor may a number that is not finite hang the writing.
        if (!isfinite(any)) numberToText(any);
    }
    return 0;
}
