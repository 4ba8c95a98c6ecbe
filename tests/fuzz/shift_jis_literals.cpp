// Copies a UTF-8 C++ source with every non-ASCII character of its string and
// character literals written as octal escapes of its Shift-JIS (code page
// 932) bytes. Clang knows no execution character set but UTF-8, so this gives
// the fuzz builds the same literal bytes that g++ makes with
// -fexec-charset=CP932. The conversion is glibc's iconv, as in g++.
//
//   shift_jis_literals INPUT OUTPUT

#include <iconv.h>
#include <stdio.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string readFile(const char* path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    ok = in.good() || in.eof();
    return contents.str();
}

// Bytes of one UTF-8 sequence that starts with the lead byte.
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool toShiftJis(iconv_t converter, const std::string& utf8, std::string& shiftJis) {
    char output[16];
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* out = output;
    size_t outLeft = sizeof output;
    iconv(converter, NULL, NULL, NULL, NULL);
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == (size_t)-1) return false;
    shiftJis.assign(output, out - output);
    return true;
}

std::string octalEscape(unsigned char byte) {
    char escape[5];
    snprintf(escape, sizeof escape, "\\%03o", byte);
    return escape;
}

bool isIdentifierByte(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '_';
}

// The encoding prefix or raw marker written just before the opening quote
// at position quote ("u8", "L", "R", "u8R", ...).
std::string literalPrefix(const std::string& source, size_t quote) {
    size_t start = quote;
    while (start > 0 && isIdentifierByte(source[start - 1])) start--;
    return source.substr(start, quote - start);
}

class Converter {
public:
    Converter(const std::string& source, const char* path) : source(source), path(path), line(1) {
        shiftJis = iconv_open("CP932", "UTF-8");
    }
    ~Converter() {
        if (shiftJis != (iconv_t)-1) iconv_close(shiftJis);
    }

    bool run(std::string& output);

private:
    bool fail(const std::string& why) {
        std::cerr << path << ":" << line << ": " << why << "\n";
        return false;
    }
    void copy(size_t& i, std::string& output) {
        if (source[i] == '\n') line++;
        output += source[i++];
    }
    bool literal(size_t& i, char quote, bool convert, std::string& output);
    bool rawString(size_t& i, std::string& output);

    const std::string& source;
    const char* path;
    int line;
    iconv_t shiftJis;
};

bool Converter::literal(size_t& i, char quote, bool convert, std::string& output) {
    output += source[i++];  // the opening quote
    while (i < source.size()) {
        unsigned char byte = (unsigned char)source[i];
        if (byte == (unsigned char)quote) {
            output += source[i++];
            return true;
        }
        if (byte == '\n') return fail("unterminated literal");
        if (byte == '\\' && i + 1 < source.size()) {
            output += source[i++];
            copy(i, output);
            continue;
        }
        if (byte < 0x80 || !convert) {
            output += source[i++];
            continue;
        }
        std::string utf8 = source.substr(i, sequenceLength(byte));
        std::string converted;
        if (!toShiftJis(shiftJis, utf8, converted)) return fail("character not in code page 932: " + utf8);
        for (size_t k = 0; k < converted.size(); k++) output += octalEscape((unsigned char)converted[k]);
        i += utf8.size();
    }
    return fail("unterminated literal");
}

// R"delimiter( ... )delimiter": escapes mean nothing inside, so it must stay
// ASCII to come out the same as with g++.
bool Converter::rawString(size_t& i, std::string& output) {
    size_t open = source.find('(', i);
    if (open == std::string::npos) return fail("malformed raw string");
    std::string closing = ")" + source.substr(i + 1, open - i - 1) + "\"";
    size_t end = source.find(closing, open);
    if (end == std::string::npos) return fail("unterminated raw string");
    end += closing.size();
    for (; i < end; i++) {
        if ((unsigned char)source[i] >= 0x80) return fail("non-ASCII character in a raw string");
        if (source[i] == '\n') line++;
        output += source[i];
    }
    return true;
}

bool Converter::run(std::string& output) {
    if (shiftJis == (iconv_t)-1) return fail("iconv knows no CP932");
    size_t i = 0;
    while (i < source.size()) {
        char byte = source[i];
        if (byte == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            while (i < source.size() && source[i] != '\n') output += source[i++];
        } else if (byte == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            size_t end = source.find("*/", i + 2);
            end = end == std::string::npos ? source.size() : end + 2;
            while (i < end) copy(i, output);
        } else if (byte == '"') {
            std::string prefix = literalPrefix(source, i);
            bool raw = !prefix.empty() && prefix[prefix.size() - 1] == 'R';
            // u8, u, U and L literals are not in the execution character set.
            bool narrow = prefix.empty();
            if (raw ? !rawString(i, output) : !literal(i, '"', narrow, output)) return false;
        } else if (byte == '\'' && !(i > 0 && source[i - 1] >= '0' && source[i - 1] <= '9')) {
            // A quote after a digit is a digit separator.
            if (!literal(i, '\'', literalPrefix(source, i).empty(), output)) return false;
        } else {
            copy(i, output);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: shift_jis_literals INPUT OUTPUT\n";
        return 2;
    }
    bool ok = false;
    std::string source = readFile(argv[1], ok);
    if (!ok) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    // Diagnostics and __FILE__ name the original source.
    std::string output = "#line 1 \"" + std::string(argv[1]) + "\"\n";
    Converter converter(source, argv[1]);
    if (!converter.run(output)) return 1;
    std::ofstream out(argv[2], std::ios::binary);
    out << output;
    return out.good() ? 0 : 1;
}
