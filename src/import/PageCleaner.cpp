#include "import/PageCleaner.h"

namespace {

const QLatin1String LoadAttribute("onLoad=\"rvDrawLogo()\"");
const QLatin1String LoadAttributeOpen("onLoad=\"rvDrawLogo()");

// How many characters at the end of what was kept, joined with the rest of the text, begin an
// opening marker (0 when none does). Removing a block can join two pieces into a new opening,
// and such an opening is removed as well.
qsizetype straddling(const QString& kept, QStringView rest, QLatin1String open) {
    for (qsizetype k = open.size() - 1; k >= 1; --k) {
        if (kept.endsWith(open.left(k)) && rest.startsWith(open.mid(k)))
            return k;
    }
    return 0;
}

// Removes every block from an opening marker up to and including the next closing marker (an
// opening without a closing takes the rest of the text), leaving replacement in its place. The
// result is the same as removing the first block again and again until no opening is left, in
// one pass.
QString removeBlocks(const QString& text, QLatin1String open, QLatin1String close,
                     QLatin1String replacement) {
    QString kept;
    kept.reserve(text.size());
    qsizetype i = 0;
    while (true) {
        qsizetype bodyFrom = 0;
        const qsizetype joined = i > 0 ? straddling(kept, QStringView(text).mid(i), open) : 0;
        if (joined > 0) {
            kept.chop(joined);
            bodyFrom = i + open.size() - joined;
        } else {
            const qsizetype at = text.indexOf(open, i);
            if (at < 0) {
                kept += QStringView(text).mid(i);
                break;
            }
            kept += QStringView(text).mid(i, at - i);
            bodyFrom = at + open.size();
        }
        const qsizetype end = text.indexOf(close, bodyFrom);
        kept += replacement;
        if (end < 0)
            break;
        i = end + close.size();
    }
    return kept;
}

QString lowerScriptMarkers(QString text) {
    text.replace(QLatin1String("<SCRIPT"), QLatin1String("<script"), Qt::CaseInsensitive);
    text.replace(QLatin1String("/SCRIPT>"), QLatin1String("/script>"), Qt::CaseInsensitive);
    return text;
}

// Whatever load handler is left on the body: its text up to the tag's end goes everywhere.
QString removeLoadHandler(QString text) {
    const qsizetype at = text.indexOf(QLatin1String("onLoad"));
    if (at < 0)
        return text;
    const qsizetype end = text.indexOf(QLatin1Char('>'), at);
    const QString handler = text.mid(at, end < 0 ? -1 : end - at);
    text.replace(handler, QStringLiteral(" "), Qt::CaseInsensitive);
    return text;
}

} // namespace

QString PageCleaner::Clean(const QString& source) {
    QString text = lowerScriptMarkers(source);
    text = removeBlocks(text, QLatin1String("<script"), QLatin1String("</script>"), {});
    text = removeBlocks(text, QLatin1String("<!--"), QLatin1String("-->"), {});
    text.replace(LoadAttribute, QStringLiteral(" "), Qt::CaseInsensitive);
    return removeLoadHandler(text);
}

QString PageCleaner::CleanBrowserPage(const QString& source) {
    QString text = lowerScriptMarkers(source);
    text = removeBlocks(text, QLatin1String("<script"), QLatin1String("</script>"),
                        QLatin1String("comment"));
    text.replace(LoadAttributeOpen, QStringLiteral(" "), Qt::CaseInsensitive);
    text = removeBlocks(text, QLatin1String("<!--"), QLatin1String("-->"), {});
    text.replace(LoadAttribute, QStringLiteral(" "), Qt::CaseInsensitive);
    return removeLoadHandler(text);
}

QString PageCleaner::CutMenuBar(const QString& source) {
    const QLatin1String wrapper("<DIV id=menuBarWrapper>");
    const QLatin1String end = source.contains(QLatin1String("<DIV id=page>"))
                                  ? QLatin1String("<DIV id=page>")
                                  : QLatin1String("<DIV id=page ");
    QString text = source;
    qsizetype at = text.indexOf(wrapper);
    while (at >= 0) {
        const qsizetype next = text.indexOf(end, at + wrapper.size());
        if (next < 0)
            break;
        text.remove(at, next - at);
        at = text.indexOf(wrapper);
    }
    return text;
}
