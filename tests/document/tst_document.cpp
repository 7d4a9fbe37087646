#include "document.h"
#include "referencemodel.h"
#include "settingsstore.h"
#include "stringeditor.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void randomEditsUndoAndRedoMatchTheModel();
};

// Edits, Undo and Redo on a document over a plain string, against the history and colouring written
// plainly: every snapshot is the text after its edit with the colours of the pass before, and Undo and
// Redo put a snapshot back and colour the whole of it.
void TestDocument::randomEditsUndoAndRedoMatchTheModel()
{
    QRandomGenerator random(29);
    static const QString alphabet = QStringLiteral("<<>>!-ab \n");
    const auto randomText = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(int(alphabet.size()))];
        return text;
    };
    const SettingsStore settings;
    const ReferenceColors colors { settings.TagsColor, settings.CommentsColor };
    for (int page = 0; page < 6; ++page) {
        StringEditor editor;
        Document document(editor, settings);
        editor.changed = [&document](int position, int removed, int added, bool textChanged) {
            document.noteChange(position, removed, added, textChanged);
        };
        QList<ReferenceText> snapshots { ReferenceText() };
        int index = 0;
        ReferenceText model;
        for (int step = 0; step < 800; ++step) {
            const int action = int(random.bounded(10));
            if (action < 2) {
                document.Undo();
                if (index > 0) {
                    model = snapshots[--index];
                    referenceColorTags(model, 0, colors);
                }
            } else if (action < 4) {
                document.Redo();
                if (index + 1 < snapshots.size()) {
                    model = snapshots[++index];
                    referenceColorTags(model, 0, colors);
                }
            } else {
                // Often at the very start, where the pass covers the whole text.
                const int length = editor.textLength();
                const int position = random.bounded(4) == 0 ? 0 : int(random.bounded(length + 1));
                const int removed = qMin(int(random.bounded(4)), length - position);
                const QString inserted = randomText(int(random.bounded(1, 4 + step % 50)));
                editor.state.text.replace(position, removed, inserted);
                editor.state.colors.remove(position, removed);
                editor.state.colors.insert(position, inserted.size(), 0);
                editor.caret = position + int(inserted.size());
                document.noteChange(position, removed, int(inserted.size()));
                document.RichTextBox_Change();
                model.text = editor.state.text;
                model.colors.remove(position, removed);
                model.colors.insert(position, inserted.size(), 0);
                snapshots.resize(index + 1);
                snapshots.append(model);
                ++index;
                referenceColorTags(model, editor.caret, colors);
            }
            // Compared element by element: comparing two empty lists reads through a null pointer in Qt 6.4.
            const bool sameColors = std::equal(editor.state.colors.cbegin(), editor.state.colors.cend(),
                model.colors.cbegin(), model.colors.cend());
            QVERIFY2(editor.state.text == model.text && sameColors,
                qPrintable(QStringLiteral("page %1 step %2 action %3").arg(page).arg(step).arg(action)));
            QCOMPARE(document.history().HistoryIndex(), index);
            QVERIFY(!document.Saved() || step == 0);
        }
    }
}

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
