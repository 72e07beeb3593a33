#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// The messages of a Qt Linguist .ts file.
namespace tsfile {

struct Message {
    QString context;
    QString source;
    QString translation; // the first form of a text with numerus forms
    QStringList forms;   // every form of a numerus text, else the translation alone
    // "unfinished" (also when a form is empty), "vanished", "obsolete", or empty when finished
    QString type;

    // For a test row's name: on one line.
    QString where() const
    {
        return context + QStringLiteral(": \"") + QString(source).replace(u'\n', u'|') + u'"';
    }
};

// The text of a <translation>, or each of its <numerusform> children.
inline QStringList readForms(QXmlStreamReader &xml)
{
    QStringList forms;
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation") {
        if (xml.atEnd())
            return forms;
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"numerusform")
            forms << xml.readElementText();
    }
    return forms.isEmpty() ? QStringList{text} : forms;
}

inline QList<Message> readMessages(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{context, {}, {}, {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.forms = readForms(xml);
            message.translation = message.forms.value(0);
            if (message.type.isEmpty() && message.forms.contains(QString()))
                message.type = QStringLiteral("unfinished");
            messages << message;
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

} // namespace tsfile
