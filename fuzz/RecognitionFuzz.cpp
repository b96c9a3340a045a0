// Cleans and recognises any text as the import window does with a pasted page, and as a page
// read from a running browser.
#include "core/Prompts.h"
#include "storage/SettingsStore.h"
#include "core/SystemClock.h"
#include "import/ImportPipeline.h"
#include "import/PageCleaner.h"
#include "import/PageFile.h"
#include "storage/DbConnection.h"
#include "storage/TLRDB.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace {
class SilentPrompts : public Prompts {
public:
    PromptAnswer ask(const PromptRequest&) override { return {}; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static DbConnection connection; // recognising reads nothing from the database
    static SilentPrompts prompts;
    static TLRDB db(connection, prompts);
    static SettingsStore settings(connection);
    static SystemClock clock;
    static ImportPipeline pipeline(db, settings, prompts, clock);
    const QString text = PageFile::Decode(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    pipeline.LoadSource(text);
    pipeline.Recognise(PageCleaner::CleanBrowserPage(PageCleaner::CutMenuBar(text)));
    return 0;
}
