// Tokenizes any text, read as a saved page is (UTF-8, else Windows-1252), and walks every token.
#include "import/PageFile.h"
#include "import/THyperParse.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    THyperParse parser;
    parser.Source = PageFile::Decode(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    parser.Execute();
    qsizetype characters = 0;
    for (int i = 0; i < parser.Count(); ++i) {
        const THtmlInfo& token = parser.Items(i);
        characters += token.Text().size() + token.TagName().size();
        for (int p = 0; p < token.ParamCount(); ++p)
            characters += token.GetParam(p).Value.size();
    }
    return characters < 0 ? 1 : 0;
}
