/*
 * Checks SoapEnvelope, which builds SOAP requests and reads answers into a tree of SoapElement.
 * Requests are parsed back with QXmlStreamReader to prove that every value survives escaping and
 * sits in the service namespace. Answers are fed in as raw text. The tests show that matching goes
 * by local name, that escaped text is decoded, and that faults, non-XML, HTML, truncated input, a
 * foreign operation's answer, document types, deep nesting and empty input all come back as errors
 * with a reason.
 */
#include "service/SoapEnvelope.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// The namespace the request is built in, which the operation element must carry.
const QString Namespace = QStringLiteral("urn:longroom:lrservice2/");

// One parameter as the parser reports it; namespaceUri shows whether parameters inherit the
// operation's namespace.
struct Element {
    QString namespaceUri;
    QString name;
    QString text;
};

// The elements inside the operation's element, in order, as a reader of the service sees them.
QList<Element> parameters(const QByteArray& document, const QString& operation) {
    QList<Element> found;
    QXmlStreamReader xml(document);
    // Set once the operation's element is met; from then on every start element is taken as a
    // parameter.
    bool inside = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == operation) {
            EXPECT_EQ(xml.namespaceUri().toString(), Namespace);
            inside = true;
        } else if (xml.isStartElement() && inside) {
            Element element{xml.namespaceUri().toString(), xml.name().toString(), {}};
            // readElementText reads up to the matching end tag and decodes entities, so the loop
            // resumes after the parameter and the text compares equal to the original value.
            element.text = xml.readElementText();
            found.append(element);
        }
    }
    // A malformed request, such as an unescaped & in a value, would surface here as a parser
    // error.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}

} // namespace

TEST(SoapEnvelope, RequestHoldsTheParametersInOrderWithEveryValueEscaped) {
    // Holds every character that XML must escape, a ]]> sequence and a non-ASCII letter, so both
    // escaping and encoding are tested on the round trip.
    const QString awkward = QStringLiteral("Smith's <b>XI</b> & \"Co\" ]]> \u00e9");
    const QByteArray document = SoapEnvelope::request(
        Namespace, QStringLiteral("HelloSystem"),
        {{QStringLiteral("Team_ID"), QStringLiteral("42")},
         {QStringLiteral("Team_Name"), awkward},
         {QStringLiteral("Team_Mgr"), QStringLiteral("A & B")}});
    // The markup must appear only in escaped form, never as a real <b> element.
    EXPECT_FALSE(document.contains("<b>"));
    EXPECT_TRUE(document.contains("http://schemas.xmlsoap.org/soap/envelope/"));
    const QList<Element> found = parameters(document, QStringLiteral("HelloSystem"));
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[0].name, QStringLiteral("Team_ID"));
    EXPECT_EQ(found[0].text, QStringLiteral("42"));
    EXPECT_EQ(found[1].name, QStringLiteral("Team_Name"));
    EXPECT_EQ(found[1].text, awkward);
    EXPECT_EQ(found[1].namespaceUri, Namespace);
    EXPECT_EQ(found[2].text, QStringLiteral("A & B"));
}

TEST(SoapEnvelope, AnswersAreMatchedByLocalNameWhateverThePrefix) {
    // The second answer has an XML declaration, a different envelope prefix, a Header, indentation
    // and a namespace unlike the request's, yet must still be accepted.
    const QByteArray answers[] = {
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<HelloSystemResponse xmlns=\"urn:longroom:lrservice2/\"><HelloSystemResult>3"
        "</HelloSystemResult></HelloSystemResponse></soap:Body></soap:Envelope>",
        "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\""
        " xmlns:t=\"other\">\n  <s:Header/>\n  <s:Body>\n    <t:HelloSystemResponse>"
        "<t:HelloSystemResult> 3 </t:HelloSystemResult></t:HelloSystemResponse></s:Body>"
        "</s:Envelope>",
    };
    for (const QByteArray& document : answers) {
        const SoapEnvelope::Answer answer = SoapEnvelope::answer(document, QStringLiteral("HelloSystem"));
        ASSERT_TRUE(answer.ok) << answer.error.toStdString();
        // The trim lets the second answer's spaces around 3 pass, whether or not answer keeps
        // them.
        EXPECT_EQ(answer.result.text.trimmed(), QStringLiteral("3"));
    }
}

TEST(SoapEnvelope, RecordsAndTheirFieldsKeepTheirTextUnchanged) {
    const QByteArray document =
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<GetMessagesResponse><GetMessagesResult><MessageData><Msg_ID>7</Msg_ID>"
        "<Msg_Hdr>It's &lt;b&gt;new&lt;/b&gt; &amp; \"fresh\"</Msg_Hdr></MessageData>"
        "</GetMessagesResult></GetMessagesResponse></soap:Body></soap:Envelope>";
    const SoapEnvelope::Answer answer = SoapEnvelope::answer(document, QStringLiteral("GetMessages"));
    ASSERT_TRUE(answer.ok) << answer.error.toStdString();
    // The result holds one MessageData record, whose fields are its children, found by name
    // through child.
    ASSERT_EQ(answer.result.children.size(), 1);
    const SoapElement& record = answer.result.children.first();
    EXPECT_EQ(record.name, QStringLiteral("MessageData"));
    ASSERT_NE(record.child(QStringLiteral("Msg_Hdr")), nullptr);
    // The entities in the raw answer must arrive decoded, with quotes and apostrophe unchanged.
    EXPECT_EQ(record.child(QStringLiteral("Msg_Hdr"))->text,
              QStringLiteral("It's <b>new</b> & \"fresh\""));
}

TEST(SoapEnvelope, AnswersThatCannotBeUsedAreErrorsWithAReason) {
    struct Case {
        const char* what;
        QByteArray document;
        const char* reasonPart;
    };
    // Forty nested <a> elements inside the result, which answer must refuse as nested too deeply.
    const QByteArray deep = QByteArray("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
                                       "envelope/\"><soap:Body><HelloSystemResponse><HelloSystemResult>") +
                            QByteArray("<a>").repeated(40) + QByteArray("</a>").repeated(40) +
                            "</HelloSystemResult></HelloSystemResponse></soap:Body></soap:Envelope>";
    // An empty reasonPart matches any text, so for non-XML, cut-off and empty input the only
    // requirement is a non-empty error.
    const Case cases[] = {
        {"a fault", "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                    "<soap:Body><soap:Fault><faultcode>soap:Server</faultcode><faultstring>Boom"
                    "</faultstring></soap:Fault></soap:Body></soap:Envelope>", "Boom"},
        {"not XML", "Service Unavailable", ""},
        {"an HTML page", "<html><body>Hello</body></html>", "not a SOAP envelope"},
        {"cut off", "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                    "<soap:Body><HelloSystemResponse><HelloSystemRes", ""},
        {"another operation's answer",
         "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
         "<GetMessagesResponse><GetMessagesResult/></GetMessagesResponse></soap:Body></soap:Envelope>",
         "HelloSystemResult"},
        {"a document type", "<!DOCTYPE x [<!ENTITY a \"aaaa\">]><soap:Envelope xmlns:soap=\"http://"
                            "schemas.xmlsoap.org/soap/envelope/\"><soap:Body>&a;</soap:Body>"
                            "</soap:Envelope>", "document type"},
        {"nested too deeply", deep, "nested"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        // Every document is read as an answer to HelloSystem, so the GetMessages answer must fail
        // with a reason that names the missing HelloSystemResult.
        const SoapEnvelope::Answer answer = SoapEnvelope::answer(c.document, QStringLiteral("HelloSystem"));
        EXPECT_FALSE(answer.ok) << c.what;
        EXPECT_FALSE(answer.error.isEmpty()) << c.what;
        EXPECT_TRUE(answer.error.contains(QLatin1String(c.reasonPart))) << c.what << ": "
                                                                      << answer.error.toStdString();
    }
}
