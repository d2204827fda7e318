#pragma once
// A text object: its own or a variable's text, drawn with a bitmap or outline font.

#include "interfaces/tessenexport.h"
#include "interfaces/storedwholenumbers.h"
#include "interfaces/textobjectinterface.h"
#include "twotonepicture.h"
#include "variableobject.h"

#include <QFont>
#include <QImage>

#include <optional>
#include <utility>

class TESSEN_EXPORT TextObject : public VariableObject, public TextObjectInterface
{
public:
    explicit TextObject(ObjectToProjectInterface* project);
    ~TextObject() override;

    bool setProperties(QJsonObject json) override;
    QJsonObject writeJson() override;
    void render(QImage& target) override;
    void clearContentDependentStatus() override;

    QString content() override;
    void setContent(QString content) override;
    std::unique_ptr<QRegularExpressionValidator> contentValidator() override;
    QString fontFile() override;
    // Looks the font up in the library's fonts folder, then among the built-in fonts.
    void setFontFile(QString fontFile) override;
    bool fontFileValidation(QString fontFile) const override;
    int fontSize() override;
    // A bitmap font keeps its own size: false and no change.
    bool setFontSize(int size) override;
    std::unique_ptr<QIntValidator> fontSizeValidator() override;
    int fontStretch() override;
    void setFontStretch(int percent) override;
    std::unique_ptr<QIntValidator> fontStretchValidator() override;
    bool isFontBold() override;
    void setFontBold(bool bold) override;
    int lineSpacing() override;
    void setLineSpacing(int spacing) override;
    std::unique_ptr<QIntValidator> lineSpacingValidator() override;
    int letterSpacing() override;
    void setLetterSpacing(int spacing) override;
    std::unique_ptr<QIntValidator> letterSpacingValidator() override;
    int rowMultiply() override;
    void setRowMultiply(int multiply) override;
    std::unique_ptr<QIntValidator> rowMultiplyValidator() override;
    QString script() override;
    void setScript(QString script) override;
    int linkedTo() override;
    void setLinkedTo(int uid) override;
    PrintoutsObjectVariableType variableType() override;
    VariableContentInterface* variableEngine() override;
    QImage fontPreview() override;
    QImage fontPreview(QString fontFile) override;
    QString missingGlyphs() override;

    // The ranges the validators accept, which drawing clamps values read from files to.
    static constexpr int maximumLetterSpacing = 1000;
    static constexpr int minimumStretchPercent = 80;
    static constexpr int maximumStretchPercent = 120;
    static constexpr int maximumRowMultiply = 10;
    std::pair<int, int> fontSizeRange();
    // The largest line spacing either way: the font's own, or the print area's height without a font.
    int lineSpacingLimit();

    int fontId() const { return m_fontId; }
    float stretchFactor() const { return m_stretch; }

    // Turns, fits and places the cropped text picture into the target at the object's position.
    void adjustAndCopy(QImage& picture, QImage& target);
    // Replaces the picture by its rotation by the object's angle.
    void rotate(QImage& picture);

    // The object as a text, or null; its kind is asked first, which costs far less than a cast
    // across the virtual bases for every other object.
    static TextObject* of(Object* object)
    {
        return object->type() == PrintoutsObject::Text ? dynamic_cast<TextObject*>(object) : nullptr;
    }

protected:
    QList<ObjectParameters> invalidProperties() override;
    // The variable's or the script's fault, else a font not found or not loadable.
    ObjectStatus standingFault() override;
    // The font looked up again when its file changed since it was set, as a load of the text looks it up.
    bool followOwnFiles() override;
    QString ownFollowedFiles() const override;
    QByteArray ownFollowedStamp() const override;

private:
    // Looks the font up and takes it; the status is left to settle.
    void useFontFile(QString fontFile);
    std::unique_ptr<TextObject> sampleCopy();
    // Shows the text's name or sample content, unturned, for a font preview; done on a copy.
    QImage drawSample();
    // The file a load takes the font from now: the named one, or the project's default font where the
    // named one is missing; the source tells whether either changed.
    struct FontChoice
    {
        QString path;
        bool found = false;
        QByteArray source;
    };
    FontChoice chooseFont() const;
    // Everything the turned text picture depends on: while it stays the same the picture is kept.
    struct PictureInputs
    {
        QString content;
        int fontId = -1;
        QFont font;
        qint64 lineSpacing = 0;
        float stretch = 1.0f;
        qint64 multiply = 1;
        bool bold = false;
        quint32 background = 0;
        int rotation = 0;
        bool operator==(const PictureInputs&) const = default;
    };
    struct KeptPicture
    {
        PictureInputs inputs;
        // Turned, not yet fitted or placed; null when the text drew no ink.
        TwoTonePicture picture;
        bool inked = false;
    };

    // Fits and places the turned text picture into the target at the object's position.
    void place(const QImage& picture, QImage& target);

    QString m_text;
    QString m_fontFile;
    int m_fontSize = -1;
    float m_stretch = 1.0f;
    bool m_bold = false;
    int m_lineSpacing = 1;
    int m_letterSpacing = 0;
    int m_rowMultiply = 1;
    int m_linkedTo = -1;
    // Whether the text registers and holds its fonts, as texts of the open project do.
    const bool m_holdsFonts;
    int m_fontId = -1;
    // Whether the font's own file was found; when not, the project's default font draws.
    bool m_fontFound = false;
    // The file the font was found in, and its stamp, when it was set.
    QByteArray m_fontSource;
    StoredWholeNumbers m_storedBeyond;
    // Drawn instead of the refreshed content by the copy a font preview is drawn from.
    std::optional<QString> m_sampleContent;
    // The editor draws texts at every render; most have not changed since.
    std::optional<KeptPicture> m_keptPicture;
    // The characters of the content drawn last that the font lacks, found anew only when the
    // content or the font changed.
    struct GlyphCheck
    {
        QString content;
        int fontId = -1;
        QString missing;
    };
    const QString& missingGlyphsOf(const QString& content);
    std::optional<GlyphCheck> m_glyphCheck;
    // Measuring the font's line spacing has Qt find the font again; a font id names one file for good.
    struct LineSpacingLimit
    {
        int fontId = -1;
        int fontSize = -1;
        int limit = 0;
    };
    std::optional<LineSpacingLimit> m_lineSpacingLimit;
};
