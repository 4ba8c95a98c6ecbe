// textToNumber on any bytes and numberToText on any number it is given (0 up
// to 10^14): neither may crash or hang, the written text is plain decimal
// digits and reads back close to the number ("0" below 0.0001), and every
// whole number of up to nine digits is written as its plain digits and reads
// back equal.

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

// The numbers numberToText is given: a diameter's, and far beyond.
const double largestWritten = 1e14;
const double smallestDigitWritten = 0.0001;

// digits ("." digits)?
bool isPlainForm(const Text& text) {
    size_t i = 0;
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

void checkAnyNumber(double x) {
    if (!(x >= 0 && x < largestWritten)) return;
    Text written = numberToText(x);
    if (written.empty() || !isPlainForm(written))
        fuzzFault(describe(x, written) + ", which is no plain decimal number");
    // Fifteen significant digits: the reading lies within a few units of the
    // fifteenth digit; below 0.0001 it is 0, or 0.0001 where that is the
    // rounding.
    double read = textToNumber(written);
    if (x < smallestDigitWritten) {
        if (read != 0 && read != smallestDigitWritten) fuzzFault(describe(x, written) + ", not 0");
    } else if (fabs(read - x) > x * 1e-13) {
        fuzzFault(describe(x, written) + ", which reads back far off");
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

    // The first eight bytes once as a whole number of at most nine digits
    // and once as any double, its sign dropped.
    if (size >= 8) {
        uint64_t whole;
        memcpy(&whole, data, sizeof whole);
        checkWholeNumber((double)(whole % (uint64_t)exactWholeLimit));
        double any;
        memcpy(&any, data, sizeof any);
        checkAnyNumber(fabs(any));
    }
    return 0;
}
