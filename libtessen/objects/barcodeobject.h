#pragma once
// A barcode object: its own or a variable's content as a GS1 DataBar, QR Code or Data Matrix symbol made by zint.

#include "interfaces/barcodeobjectinterface.h"
#include "interfaces/tessenexport.h"
#include "variableobject.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
struct zint_symbol;

class TESSEN_EXPORT BarcodeObject : public VariableObject, public BarcodeObjectInterface
{
public:
    // The symbology with its JSON texts.
    class TESSEN_EXPORT Type
    {
    public:
        Type(BarcodeType type);
        // Any text but the five symbology names gives DataMatrixECC200.
        explicit Type(const QString& text);

        BarcodeType type() const { return m_type; }
        // "" for a value outside the five symbologies.
        QString toString() const;
        static bool isStringValid(const QString& text);
        static bool isIntValid(int value);

    private:
        BarcodeType m_type;
    };

    // The border type with its JSON texts.
    class TESSEN_EXPORT Border
    {
    public:
        Border(BorderType type);
        // Any text but the four border names gives None.
        explicit Border(const QString& text);

        BorderType type() const { return m_type; }
        // "" for a value outside the four border types.
        QString toString() const;
        static bool isStringValid(const QString& text);

    private:
        BorderType m_type;
    };

    explicit BarcodeObject(ObjectToProjectInterface* project);
    ~BarcodeObject() override;

    bool setProperties(QJsonObject json) override;
    QJsonObject writeJson() override;
    void render(QImage& target) override;
    void clearContentDependentStatus() override;
    // A code stays opaque, as a load leaves it: asking for transparency changes nothing.
    void setTransparency(bool transparent) override;

    CodeType codeType() override;
    int scale() override;
    void setScale(int scale) override;
    std::unique_ptr<QIntValidator> scaleValidator() override;
    BarcodeType barcodeID() override;
    // Only the five symbologies are taken; any other value changes nothing.
    void setBarcodeID(BarcodeType type) override;
    int barcodeHeight() override;
    void setBarcodeHeight(int height) override;
    std::unique_ptr<QIntValidator> barcodeHeightValidator() override;
    QString content() override;
    void setContent(QString content) override;
    std::unique_ptr<QRegularExpressionValidator> contentValidator() override;
    bool isInverted() override;
    void setInverted(bool inverted) override;
    BorderType borderType() override;
    void setBorderType(BorderType type) override;
    int borderSize() override;
    void setBorderSize(int size) override;
    std::unique_ptr<QIntValidator> borderSizeValidator() override;
    QString script() override;
    void setScript(QString script) override;
    PrintoutsObjectVariableType variableType() override;
    VariableContentInterface* variableEngine() override;

    // Replaces the zint symbol by a fresh one with the current settings and clears the statuses zint set.
    void updateProperties();
    // What zint refused is asked again at the next drawing.
    void clearZintRefusal();
    // Frames a symbol picture with black bars of the border type and size. A border size below 0
    // counts as 0; a framed picture above maximumPrintAreaPixels is not made and the picture stays.
    void drawBorder(QImage& symbol);

protected:
    QList<ObjectParameters> invalidProperties() override;

private:
    struct SymbolDeleter
    {
        void operator()(zint_symbol* symbol) const;
    };

    // How far the symbol sits from the framed picture's corner, and that picture's size; in
    // 64 bits because a border size read from a file can be anything.
    struct Framing
    {
        qint64 left = 0;
        qint64 top = 0;
        qint64 width = 0;
        qint64 height = 0;
    };

    // zint's answer to the content: its result code, with the raster kept when below 5; none when
    // zint cannot make a symbol. The same content at the same angle, with the settings unchanged, is
    // not encoded again.
    std::optional<int> encode(const QByteArray& data);
    // A symbol with the object's settings; null when zint cannot make one.
    std::unique_ptr<zint_symbol, SymbolDeleter> newSymbol();
    Framing framing(QSize symbol) const;
    // Paints the part of the framed picture that lies inside clip, with the corner at origin; with
    // onlyInk, the symbol's pixels other than black leave the picture beneath as it was.
    void paintFramed(QPainter& painter, QPoint origin, QRect clip, const QImage& raster, QRect symbol,
                     const Framing& frame, bool onlyInk) const;
    void takeDefaultSizeWhenFitting();

    int m_scale = 1;
    Type m_type{BarcodeType::DataMatrixECC200};
    Border m_border{BorderType::None};
    int m_borderSize = 1;
    bool m_inverted = false;
    int m_barcodeHeight;
    int m_linkedTo = -1;
    QString m_text;
    // zint's last encoding with the current settings, dropped whenever they change. Only the raster
    // stays: zint's symbol holds tables for the largest codes, many times a code's own raster.
    struct Encoded
    {
        QByteArray data;
        int rotation = 0;
        int result = 0;
        QImage raster;
    };
    std::optional<Encoded> m_encoded;
    // What the raster would hold at the settings decides how it is made: as set, from a lower
    // linear symbol whose bottom rows are the same, or not at all (answered as an invalid option).
    enum class Raster { AsSet, Lowered, Refused };
    Raster m_raster = Raster::AsSet;
    float m_loweredHeight = 0.0f;
};
