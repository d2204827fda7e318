/*
 * Checks how an image object finds, loads, converts, draws, validates and stores its picture,
 * given as a file name or as inline Base64 PNG data. Most tests build a FakeProject of a chosen
 * size, feed an ImageObject through setProperties or setImageFile, render it onto a small target
 * and compare pixels, frame and status. The project's mode matters: in printer mode the picture
 * prepared at loading is drawn, while in editor mode it is prepared anew on rendering. The test
 * pictures are written as rows of characters, '#' for ink, 'o' for white and '.' for transparent.
 * The files in the shared temporary folder are made once in initTestCase, before any data method
 * runs.
 */
#include "interfaces/limitations.h"
#include "interfaces/supportedimageformats.h"
#include "objects/imageobject.h"
#include "support/fakeproject.h"
#include "support/pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using Status = ObjectInterface::ObjectStatus;
using Parameter = ObjectInterface::ObjectParameters;
using Autosize = ObjectInterface::AutosizeOption;

namespace {

using namespace pictures;

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString base64Png(const QImage& image)
{
    return QString::fromLatin1(pngBytes(image).toBase64());
}

// One-bit white picture with ink in its first and last pixel.
QImage cornersPicture(QSize size)
{
    // Index 0 of the colour table is white and index 1 is ink, so fill(0) clears the picture and
    // setPixel with 1 inks it. Two inked corners let a test tell by a count of 2 that the whole
    // extent was drawn; that needs a size above 1x1, where the corners would be the same pixel.
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({white, ink});
    image.fill(0);
    image.setPixel(0, 0, 1);
    image.setPixel(size.width() - 1, size.height() - 1, 1);
    return image;
}

// The CRC that PNG puts after each chunk, worked out bit by bit without a table: it starts from
// all ones and is inverted at the end. A wrong value could get a chunk rejected for its checksum,
// not for the size that the tests are about.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // When the low bit is set, 0u - 1 is a mask of all ones and the polynomial is mixed in;
        // when it is clear, the mask is 0 and only the shift remains.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    // Shifts by 24, 16, 8 and 0 put the highest byte first, as PNG stores its numbers: 4097 is
    // 0x1001 and becomes 00 00 10 01.
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (24 - 8 * i));
    return bytes;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    // The length counts the data alone, while the checksum covers the type and the data.
    return bigEndian(quint32(data.size())) + type + data + bigEndian(crc32(type + data));
}

// A PNG whose header claims an 8-bit picture of that size, with no real pixels behind it:
// decoding it would ask Qt for the whole picture, which Qt refuses with a logged warning once it
// is over the reader's allocation limit.
QByteArray claimedPng(QSize size, bool grey = false)
{
    // The five bytes after the size start with the bit depth of 8 and the colour type, 0 for grey
    // and 6 for colour with alpha. Their length is stated because the zeros among them would end a
    // plain C string. Grey takes one byte per pixel instead of four, so it claims the least memory
    // of the 8-bit kinds.
    const QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height()))
        + QByteArray(grey ? "\x08\x00\x00\x00\x00" : "\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", QByteArray("\x78\x9c\x03\x00", 4)) + pngChunk("IEND", {});
}

// Builds the complete set of properties, so a test can also compare it with what toJson writes.
// The frame given here need not survive loading: with the default FitFrameToContent the object
// takes the picture's size instead.
QJsonObject imageJson(const QJsonValue& content, QRect frame, Autosize autosize = Autosize::FitFrameToContent,
                      int rotation = 0)
{
    QJsonObject json{
        {"UID", 3},
        {"X", frame.x()},
        {"Y", frame.y()},
        {"Z", 1},
        {"Height", frame.height()},
        {"Width", frame.width()},
        {"Transparency", true},
        {"AutoSize", ObjectAutosize(autosize).toString()},
        {"Name", "Image"},
        {"Type", "Image"},
        {"RotationAngle", rotation},
        {"IsLocked", false},
        {"IsEditableByAll", false},
        {"EditBeforeStartPrinting", false},
    };
    // Undefined content leaves the whole "Image" part out, which refusedJson uses to put its own
    // broken part there. Null content is different and is written as null.
    if (!content.isUndefined())
        json.insert("Image", QJsonObject{{"Content", content}});
    return json;
}

// What toJson writes under "Content".
QString writtenContent(ImageObject& image)
{
    return image.toJson().value(QStringLiteral("Image")).toObject().value(QStringLiteral("Content")).toString();
}

// Its six inked pixels leave one white and three kinds of transparent place to check against the
// background. The white pixel at the top right lands on the inked column 5 and must not cover it.
const QStringList logo{
    "##.o",
    "#..#",
    "o##o",
};

// Inks eight pixels against the logo's six, so a mere count tells which of the two pictures was
// drawn.
const QStringList other{
    "####",
    "....",
    "####",
};

// Columns 3 and 5 inked, so the test sees that blank picture parts leave what lies beneath.
const QStringList background{
    "ooo#o#oo",
    "ooo#o#oo",
    "ooo#o#oo",
    "ooo#o#oo",
    "ooo#o#oo",
};

// The logo drawn at (2, 1) over the background.
const QStringList logoOverBackground{
    "ooo#o#oo",
    "oo##o#oo",
    "oo##o#oo",
    "ooo###oo",
    "ooo#o#oo",
};

}

// Lets the data columns of the tests carry this enum.
Q_DECLARE_METATYPE(Autosize)

class TestImageObject : public QObject
{
    Q_OBJECT

private slots:
    // The rest of the tests read these files but do not change them; tests that need other files
    // make a folder of their own. The same logo lies in the images folder, in its subfolder and
    // outside, so the place alone decides whether a name is found.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("images/sub")));
        m_images = m_root.filePath(QStringLiteral("images"));
        QVERIFY(fromPicture(logo).save(imagePath("logo.png")));
        QVERIFY(fromPicture(logo).save(imagePath("sub/deep.png")));
        // Outside the images folder, reachable only through a path.
        QVERIFY(fromPicture(logo).save(m_root.filePath(QStringLiteral("outside.png"))));
    }

    // The library never logs, not even through a warning it provokes in Qt.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void newObject()
    {
        FakeProject project(100, 32);
        ImageObject image(&project);
        QCOMPARE(image.type(), ObjectInterface::PrintoutsObject::Image);
        QCOMPARE(image.autosizeOption(), Autosize::FitFrameToContent);
        // A new object has an 8x8 frame at the origin, and later tests rely on that size to see
        // that a refused picture did not change the frame.
        QCOMPARE(image.area(), QRect(0, 0, 8, 8));
        QCOMPARE(image.imageFile(), QString());
        QCOMPARE(image.status(), Status::Ok);

        // The program reaches the typed face from the plain one.
        ObjectInterface* face = &image;
        QVERIFY(dynamic_cast<ImageObjectInterface*>(face));

        QImage target = blank(100, 32);
        image.render(target);
        COMPARE_PICTURE(target, blank(100, 32));

        // Rendering onto a null image must leave it null, and init() turns any warning Qt's
        // painter gives about it into a failure.
        QImage none;
        image.render(none);
        QVERIFY(none.isNull());
    }

    void pictureIsDrawnAsInk_data()
    {
        QTest::addColumn<QString>("content");

        QTest::newRow("file in the images folder") << "logo.png";
        QTest::newRow("file in a subfolder, by its plain name") << "deep.png";
        QTest::newRow("inline PNG data") << base64Png(fromPicture(logo));
    }

    void pictureIsDrawnAsInk()
    {
        QFETCH(QString, content);

        FakeProject project(8, 5);
        project.setImagesDirectoryPath(m_images);
        // A new object is loaded in each mode, so the printer's result cannot come from a picture
        // that the editor prepared.
        for (ProjectMode mode : {ProjectMode::Editor, ProjectMode::Printer}) {
            project.setMode(mode);
            ImageObject image(&project);
            // The frame is given as 10x10 on purpose, larger than the 4x3 logo, so the check of
            // the area shows that loading shrinks it.
            QVERIFY(image.setProperties(imageJson(content, QRect(2, 1, 10, 10))));
            QCOMPARE(image.status(), Status::Ok);
            // The frame takes the picture's size.
            QCOMPARE(image.area(), QRect(2, 1, 4, 3));

            QImage target = fromPicture(background);
            image.render(target);
            COMPARE_PICTURE(target, fromPicture(logoOverBackground));
            QCOMPARE(image.status(), Status::Ok);
        }
    }

    // Except for "gone.png", these spell out a path to a picture that exists, so the refusal comes
    // from the folder part of the name. The plain name "deep.png" is found in the test above.
    void namesThatFindNothing_data()
    {
        QTest::addColumn<QString>("name");

        QTest::newRow("missing file") << "gone.png";
        QTest::newRow("folder part") << "sub/deep.png";
        QTest::newRow("backslash folder part") << "sub\\deep.png";
        QTest::newRow("parent folder") << "../outside.png";
        QTest::newRow("absolute path") << m_root.filePath(QStringLiteral("outside.png"));
    }

    void namesThatFindNothing()
    {
        QFETCH(QString, name);

        FakeProject project(8, 5);
        project.setImagesDirectoryPath(m_images);
        ImageObject image(&project);
        // Loads a good picture first, so the empty drawing below shows that the old picture goes
        // away when a new name finds nothing.
        QVERIFY(image.setProperties(imageJson(QStringLiteral("logo.png"), QRect(2, 1, 4, 3))));

        image.setImageFile(name);
        QCOMPARE(image.status(), Status::NoImage);
        // The name is kept and written out although no file was found, so saving a project does
        // not lose the reference.
        QCOMPARE(image.imageFile(), name);
        QCOMPARE(writtenContent(image), name);

        // The editor draws what a load of that name draws: nothing.
        QImage target = fromPicture(background);
        image.render(target);
        COMPARE_PICTURE(target, fromPicture(background));
        QCOMPARE(image.status(), Status::NoImage);

        // The file is reported as the invalid parameter, but the status stays NoImage and is not
        // replaced by the more general ValidationError.
        QCOMPARE(image.validate(), QList<Parameter>{Parameter::ImageFile});
        QCOMPARE(image.status(), Status::NoImage);
    }

    void setImageFileStatus_data()
    {
        QTest::addColumn<Status>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Status>("after");

        QTest::newRow("NoImage -> found -> Ok") << Status::NoImage << "logo.png" << Status::Ok;
        QTest::newRow("TooBigImage -> found -> Ok") << Status::TooBigImage << "logo.png" << Status::Ok;
        QTest::newRow("Ok -> missing -> NoImage") << Status::Ok << "gone.png" << Status::NoImage;
        QTest::newRow("ValidationError -> found -> Ok") << Status::ValidationError << "logo.png" << Status::Ok;
        QTest::newRow("OutsidePrintingArea -> missing -> NoImage")
            << Status::OutsidePrintingArea << "gone.png" << Status::NoImage;
    }

    // The status set beforehand stands for whatever an earlier step left behind: choosing a file
    // must settle it anew from the lookup alone, in both directions.
    void setImageFileStatus()
    {
        QFETCH(Status, before);
        QFETCH(QString, name);
        QFETCH(Status, after);

        FakeProject project(100, 32);
        project.setImagesDirectoryPath(m_images);
        ImageObject image(&project);
        image.setStatus(before);
        image.setImageFile(name);
        QCOMPARE(image.status(), after);
    }

    void contentThatIsNotAPicture_data()
    {
        QTest::addColumn<QString>("content");

        // At 1001x1000 this is 1,001,000 pixels, just above the largest square that imageLimits
        // accepts, 1000x1000. It is a proper PNG, so only its size can be the reason for ignoring
        // it.
        QImage tooBig(1001, 1000, QImage::Format_Mono);
        tooBig.fill(1);
        QTest::newRow("text that is not Base64") << "not a picture at all";
        QTest::newRow("Base64 of text") << QString::fromLatin1(QByteArray("not a picture").toBase64());
        QTest::newRow("Base64 of a BMP") << QString::fromLatin1([] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            fromPicture(other).save(&buffer, "BMP");
            return bytes.toBase64();
        }());
        QTest::newRow("PNG of 1001x1000, over the limits") << base64Png(tooBig);
        // A short file that only claims 400 million pixels. It must be turned down by its header,
        // since an attempt to decode it would make Qt warn and init() would fail the test.
        QTest::newRow("PNG claiming 20000x20000") << QString::fromLatin1(claimedPng(QSize(20000, 20000)).toBase64());
    }

    void contentThatIsNotAPicture()
    {
        QFETCH(QString, content);

        FakeProject project(8, 5);
        ImageObject image(&project);
        QVERIFY(image.setProperties(imageJson(base64Png(fromPicture(logo)), QRect(2, 1, 4, 3))));

        // Unusable data is no error for setProperties: it returns true, the status stays Ok and
        // the text is stored for toJson. Only the picture is left unreplaced, so what is written
        // and what is drawn differ from here on.
        QVERIFY(image.setProperties(imageJson(content, QRect(2, 1, 4, 3))));
        QCOMPARE(image.status(), Status::Ok);
        QCOMPARE(writtenContent(image), content);

        // The earlier picture stays.
        QImage target = fromPicture(background);
        image.render(target);
        COMPARE_PICTURE(target, fromPicture(logoOverBackground));

        // A new object has nothing to show.
        ImageObject fresh(&project);
        QVERIFY(fresh.setProperties(imageJson(content, QRect(2, 1, 4, 3))));
        QCOMPARE(fresh.status(), Status::Ok);
        target = fromPicture(background);
        fresh.render(target);
        COMPARE_PICTURE(target, fromPicture(background));
    }

    // Content counts as a file name when its last dot is followed by 3 or 4 characters, whatever
    // stands before it: "a.b.jpeg" has 4 after the last dot and is a file, "logo.ab" has 2 and
    // "logo.jpeg2" has 5, so both are data. Whether such a file exists decides only the status.
    // Text of 3 characters, even with a dot, is passed over and the earlier content stays.
    void fileNameOrData_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("imageFile");
        QTest::addColumn<QString>("written");
        QTest::addColumn<Status>("status");

        const QString earlier = base64Png(fromPicture(other));
        // The status as the load of the JSON settles it.
        QTest::newRow("logo.png is a file") << "logo.png" << "logo.png" << "logo.png" << Status::Ok;
        QTest::newRow("a.b.jpeg is a file") << "a.b.jpeg" << "a.b.jpeg" << "a.b.jpeg" << Status::NoImage;
        QTest::newRow("pictures/logo.bmp is a file")
            << "pictures/logo.bmp" << "pictures/logo.bmp" << "pictures/logo.bmp" << Status::NoImage;
        QTest::newRow(".png is a file") << ".png" << ".png" << ".png" << Status::NoImage;
        QTest::newRow("logo.ab is data") << "logo.ab" << "" << "logo.ab" << Status::Ok;
        QTest::newRow("logo.jpeg2 is data") << "logo.jpeg2" << "" << "logo.jpeg2" << Status::Ok;
        QTest::newRow("no dot is data") << "abcdef" << "" << "abcdef" << Status::Ok;
        QTest::newRow("3 characters change nothing") << "a.b" << "" << earlier << Status::Ok;
        // What an object without a picture writes, so undo can take a chosen picture away again.
        QTest::newRow("empty takes the picture away") << "" << "" << "" << Status::NoImage;
    }

    void fileNameOrData()
    {
        QFETCH(QString, content);
        QFETCH(QString, imageFile);
        QFETCH(QString, written);
        QFETCH(Status, status);

        // The lengths come from the list of supported formats. With other lengths the rows for 2
        // and 5 characters would no longer lie just outside the range, so the test is skipped
        // instead of failing.
        if (SupportedImageFormats::instance().minLengthOfFormatExtension() != 3
            || SupportedImageFormats::instance().maxLengthOfFormatExtension() != 4)
            QSKIP("the rows assume image format names of 3 to 4 characters");

        FakeProject project(8, 5);
        project.setImagesDirectoryPath(m_images);
        ImageObject image(&project);
        // Starts from inline data with a known text, which the row "a.b" expects to find unchanged
        // afterwards.
        QVERIFY(image.setProperties(imageJson(base64Png(fromPicture(other)), QRect(2, 1, 4, 3))));

        QVERIFY(image.setProperties(imageJson(content, QRect(2, 1, 4, 3))));
        QCOMPARE(image.imageFile(), imageFile);
        QCOMPARE(writtenContent(image), written);
        image.validate();
        QCOMPARE(image.status(), status);
    }

    void imageLimits_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Status>("status");
        // After the editor has shown the picture, whose size the frame then takes.
        QTest::addColumn<QList<Parameter>>("invalid");

        // Two limits are probed one step to each side. The square of 1000x1000 has 1,000,000
        // pixels and loads, and one more column makes 1,001,000 and is refused. The strips have
        // few pixels but a long side: 30000 loads and 30001 does not. For the strips the frame's
        // own width or height becomes invalid too, listed before the file since the lists are
        // compared in order.
        const QList<Parameter> none;
        QTest::newRow("1000x1000 loads") << QSize(1000, 1000) << Status::Ok << none;
        QTest::newRow("1001x1000 is too big")
            << QSize(1001, 1000) << Status::TooBigImage << QList<Parameter>{Parameter::ImageFile};
        QTest::newRow("30000x1 loads") << QSize(30000, 1) << Status::Ok << none;
        QTest::newRow("30001x1 is too big") << QSize(30001, 1) << Status::TooBigImage
                                            << QList<Parameter>{Parameter::Width, Parameter::ImageFile};
        QTest::newRow("1x30000 loads") << QSize(1, 30000) << Status::Ok << none;
        QTest::newRow("1x30001 is too big") << QSize(1, 30001) << Status::TooBigImage
                                            << QList<Parameter>{Parameter::Height, Parameter::ImageFile};
    }

    void imageLimits()
    {
        QFETCH(QSize, size);
        QFETCH(Status, status);
        QFETCH(QList<Parameter>, invalid);

        QTemporaryDir folder;
        QVERIFY(cornersPicture(size).save(folder.filePath(QStringLiteral("picture.png"))));
        // The project is exactly as large as the picture, so no row can end in OutsidePrintingArea
        // and hide the status under test.
        FakeProject project(size.width(), size.height());
        project.setImagesDirectoryPath(folder.path());
        project.setMode(ProjectMode::Printer);

        ImageObject image(&project);
        image.setImageFile(QStringLiteral("picture.png"));
        QCOMPARE(image.status(), status);
        const bool loaded = status == Status::Ok;
        // A refused picture leaves the frame at its default size; an accepted one gives the frame
        // its own.
        const QSize defaultSize(image.defaultSize(), image.defaultSize());
        QCOMPARE(image.area().size(), loaded ? size : defaultSize);

        // The printer prints only what was loaded.
        QImage target = blank(size.width(), size.height());
        image.render(target);
        QCOMPARE(inkCount(target), loaded ? 2 : 0);

        // The editor shows even a picture over the limits, keeping its error.
        project.setMode(ProjectMode::Editor);
        target = blank(size.width(), size.height());
        // Rendering in the editor changes the object as well: the frame takes the size of the
        // oversized picture. The validation below depends on this, because only then can Width or
        // Height appear among the invalid parameters.
        image.render(target);
        QCOMPARE(inkCount(target), 2);
        QCOMPARE(image.area().size(), size);
        QCOMPARE(image.status(), status);

        QCOMPARE(image.validate(), invalid);
        QCOMPARE(ImageObject::imageFileValidation(folder.filePath(QStringLiteral("picture.png"))), loaded);

        // Inline data over the limits is ignored like data that is not PNG.
        ImageObject inline_(&project);
        // For a file the same size gives TooBigImage; for inline data the status stays Ok and the
        // only sign is the frame, which remains 8x8.
        QVERIFY(inline_.setProperties(imageJson(base64Png(cornersPicture(size)), QRect(0, 0, 8, 8))));
        QCOMPARE(inline_.status(), Status::Ok);
        QCOMPARE(inline_.area().size(), loaded ? size : QSize(8, 8));
    }

    // Pictures beyond what the library ever decodes are refused from their header alone.
    void hugePicturesAreNeverDecoded_data()
    {
        QTest::addColumn<QByteArray>("file");

        // 4097 x 4096 is 16,781,312 pixels, just over 2^24 = 16,777,216. At one bit per pixel it
        // needs only about 2 MiB, less than the allocation limit set in the test, so this row
        // rests on the checks that nothing is drawn and the frame stays.
        const QImage justPastTheCap = cornersPicture(QSize(4097, 4096));
        QTest::newRow("4097x4096 picture, past 2^24 pixels") << pngBytes(justPastTheCap);
        QTest::newRow("header claiming 4097x4096 grey") << claimedPng(QSize(4097, 4096), true);
        QTest::newRow("header claiming 20000x20000") << claimedPng(QSize(20000, 20000));
        QTest::newRow("header claiming 30000x30000") << claimedPng(QSize(30000, 30000));
    }

    void hugePicturesAreNeverDecoded()
    {
        QFETCH(QByteArray, file);

        QTemporaryDir folder;
        QFile out(folder.filePath(QStringLiteral("huge.png")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        // Closing writes out the buffered bytes before the object reads the file by its name.
        out.close();
        FakeProject project(100, 32);
        project.setImagesDirectoryPath(folder.path());

        // Any attempt to decode more than 8 MiB makes Qt warn, which fails the test.
        const int allocationLimit = QImageReader::allocationLimit();
        // The limit is in MiB and holds for the whole process, so it must be put back. The scope
        // guard does that even when a failed QCOMPARE returns early, and later tests with large
        // pictures keep their usual limit.
        QImageReader::setAllocationLimit(8);
        const auto restore = qScopeGuard([&] { QImageReader::setAllocationLimit(allocationLimit); });

        ImageObject image(&project);
        image.setImageFile(QStringLiteral("huge.png"));
        QCOMPARE(image.status(), Status::TooBigImage);
        QImage target = blank(100, 32);
        image.render(target);
        // Unlike the pictures just over the ordinary limits in imageLimits, these are not shown
        // when rendered either: no ink, the default frame and the same status before and after.
        QCOMPARE(inkCount(target), 0);
        QCOMPARE(image.area(), QRect(0, 0, 8, 8));
        QCOMPARE(image.status(), Status::TooBigImage);
        QVERIFY(!ImageObject::imageFileValidation(out.fileName()));
    }

    void loadImageRefusesPicturesPastTheCap_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("rotation");

        QTest::newRow("4097x4096") << QSize(4097, 4096) << 0;
        // 4096x4096 is exactly 2^24 pixels and passes by itself. Turned by 45 degrees its bounding
        // square has sides of about 4096 x 1.414 = 5793, some 33.5 million pixels, so the size
        // after turning has to be checked as well.
        QTest::newRow("4096x4096 turned 45 degrees") << QSize(4096, 4096) << 45;
    }

    void loadImageRefusesPicturesPastTheCap()
    {
        QFETCH(QSize, size);
        QFETCH(int, rotation);

        FakeProject project(8, 5);
        ImageObject image(&project);
        QVERIFY(image.setProperties(imageJson(base64Png(fromPicture(logo)), QRect(2, 1, 4, 3))));
        // Set after the logo was loaded and prepared, so the angle concerns only the huge picture
        // that follows. The drawing below still shows the logo upright in the 45 degree row.
        image.setRotationAngle(rotation);

        QImage huge(size, QImage::Format_Mono);
        // Here index 0 is ink, so fill(0) makes the whole picture black: had any of it been
        // accepted, it would cover the logo in the comparison.
        huge.setColorTable({ink, white});
        huge.fill(0);
        image.loadImage(huge);
        QCOMPARE(image.area(), QRect(2, 1, 4, 3));
        // The printer draws the prepared picture as it stands (the editor prepares it anew).
        project.setMode(ProjectMode::Printer);
        QImage target = fromPicture(background);
        image.render(target);
        COMPARE_PICTURE(target, fromPicture(logoOverBackground));
    }

    // White in the picture comes out transparent, not white, which is why 'o' turns into '.' in
    // the printed rows: "#o.#" gives "#..#".
    void conversionToInk_data()
    {
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QStringList>("printed");

        QTest::newRow("black prints, white and transparent do not")
            << QStringList{"#o.#", ".##o"} << QStringList{"#..#", ".##."};
        QTest::newRow("all white prints nothing") << QStringList{"oooo", "oooo"} << QStringList{"....", "...."};
        QTest::newRow("all transparent prints nothing") << QStringList{"....", "...."} << QStringList{"....", "...."};
    }

    void conversionToInk()
    {
        QFETCH(QStringList, picture);
        QFETCH(QStringList, printed);

        FakeProject project(4, 2);
        ImageObject image(&project);
        QVERIFY(image.setProperties(imageJson(base64Png(fromPicture(picture)), QRect(0, 0, 4, 2))));
        QImage target = blank(4, 2);
        image.render(target);
        COMPARE_PICTURE(target, fromPicture(printed));
    }

    // The second and fourth pixels are black in their colour values but have alpha 0. A conversion
    // that looked at the colour alone would ink all four, so the expected "#.#." shows that
    // transparency is taken into account first.
    void transparentBlackPrintsNothing()
    {
        QImage picture(4, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgba(0, 0, 0, 255));
        picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
        picture.setPixel(2, 0, qRgba(0, 0, 0, 255));
        picture.setPixel(3, 0, qRgba(0, 0, 0, 0));

        FakeProject project(4, 1);
        ImageObject image(&project);
        QVERIFY(image.setProperties(imageJson(base64Png(picture), QRect(0, 0, 4, 1))));
        QImage target = blank(4, 1);
        image.render(target);
        COMPARE_PICTURE(target, fromPicture({"#.#."}));
    }

    void greyIsDithered_data()
    {
        QTest::addColumn<QColor>("colour");

        QTest::newRow("mid grey") << QColor(128, 128, 128);
        // Laid over white, black with alpha 128 gives a grey of about 127, so both rows should end
        // near half ink.
        QTest::newRow("half transparent black") << QColor(0, 0, 0, 128);
    }

    void greyIsDithered()
    {
        QFETCH(QColor, colour);

        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(colour);
        FakeProject project(16, 16);
        ImageObject image(&project);
        QVERIFY(image.setProperties(imageJson(base64Png(picture), QRect(0, 0, 16, 16))));
        QImage target = blank(16, 16);
        image.render(target);

        // Not all or nothing, but Qt's dithered pattern, nothing but ink.
        const int printed = inkCount(target);
        // Of the 256 pixels more than 64 and fewer than 192 must be inked. This rules out a plain
        // threshold, which would give 0 or 256 for a single grey.
        QVERIFY2(printed > 256 / 4 && printed < 3 * 256 / 4, QByteArray::number(printed));
        // Rebuilds the expected pattern with Qt alone: the picture is laid over opaque white and
        // then reduced to one bit with Qt's default dithering. Without the white ground the half
        // transparent row would be dithered from a different grey.
        QImage flat(16, 16, QImage::Format_ARGB32_Premultiplied);
        flat.fill(Qt::white);
        {
            QPainter painter(&flat);
            painter.drawImage(0, 0, picture);
        }
        const QImage mono = flat.convertToFormat(QImage::Format_Mono);
        // Each target pixel is mapped to 1 for ink, 0 for fully transparent and -1 for anything
        // else. The expected side is only 1 or 0, so an opaque white or half transparent pixel
        // fails as well as misplaced ink.
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                QCOMPARE(target.pixel(x, y) == ink ? 1 : qAlpha(target.pixel(x, y)) == 0 ? 0 : -1,
                         mono.pixel(x, y) == ink ? 1 : 0);
        }
    }

    void rotation_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QStringList>("printed");

        // The picture "##." over "#..", turned clockwise.
        QTest::newRow("0") << 0 << QStringList{"##.", "#.."};
        // Turning clockwise makes each column, read from bottom to top, a row: the first column
        // gives "##", the second ".#" and the third "..", so 3x2 becomes 2x3.
        QTest::newRow("90") << 90 << QStringList{"##", ".#", ".."};
        QTest::newRow("180") << 180 << QStringList{"..#", ".##"};
        QTest::newRow("270") << 270 << QStringList{"..", "#.", "##"};
        QTest::newRow("-90 is 270") << -90 << QStringList{"..", "#.", "##"};
    }

    void rotation()
    {
        QFETCH(int, rotation);
        QFETCH(QStringList, printed);

        FakeProject project(3, 3);
        ImageObject image(&project);
        // The 1x1 frame matches no row, so the area checked below can only come from the turned
        // picture.
        QVERIFY(image.setProperties(
            imageJson(base64Png(fromPicture({"##.", "#.."})), QRect(0, 0, 1, 1), Autosize::FitFrameToContent, rotation)));
        const QImage expected = fromPicture(printed);
        QCOMPARE(image.area(), QRect(QPoint(0, 0), expected.size()));
        QImage target = blank(3, 3);
        image.render(target);
        COMPARE_PICTURE(target.copy(image.area()), expected);
        // The picture comparison covers only the frame; equal ink counts show that nothing was
        // drawn beside it.
        QCOMPARE(inkCount(target), inkCount(expected));
    }

    void rotatedFrameTakesTheTurnedSize()
    {
        QTemporaryDir folder;
        QImage wide(40, 10, QImage::Format_Mono);
        wide.fill(1);
        QVERIFY(wide.save(folder.filePath(QStringLiteral("wide.png"))));
        FakeProject project(100, 50);
        project.setImagesDirectoryPath(folder.path());
        ImageObject image(&project);
        QVERIFY(image.setProperties(
            imageJson(QStringLiteral("wide.png"), QRect(0, 0, 8, 8), Autosize::FitFrameToContent, 90)));
        // A quarter turn swaps the sides, so the 40x10 picture gives a frame 10 wide and 40 high,
        // and the frame's position stays.
        QCOMPARE(image.area(), QRect(0, 0, 10, 40));
    }

    void autosize_data()
    {
        QTest::addColumn<Autosize>("autosize");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("after");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<Status>("status");

        const QStringList diagonal{"#.", ".#"};
        // From 2x2 to 6x4 each picture pixel becomes a block 3 wide and 2 high, so the two
        // directions are scaled separately.
        QTest::newRow("fit content: stretched without keeping proportions")
            << Autosize::FitContentToFrame << diagonal << QSize(6, 4) << QSize(6, 4)
            << QStringList{"###...", "###...", "...###", "...###"} << Status::Ok;
        QTest::newRow("fit content: squeezed") << Autosize::FitContentToFrame << QStringList{"##..", "##..", "..##", "..##"}
                                               << QSize(2, 2) << QSize(2, 2) << diagonal << Status::Ok;
        QTest::newRow("fit frame: the frame takes the picture's size")
            << Autosize::FitFrameToContent << diagonal << QSize(6, 4) << QSize(2, 2) << diagonal << Status::Ok;
        // In this mode the frame is filled with opaque white and the picture lies in its top left
        // corner, so its transparent pixels print as 'o' too. In the two fitting modes they stay
        // transparent.
        QTest::newRow("without scaling: white around a smaller picture")
            << Autosize::WithoutScaling << diagonal << QSize(4, 3) << QSize(4, 3)
            << QStringList{"#ooo", "o#oo", "oooo"} << Status::Ok;
        // The 4x3 picture loses its last column and last row in the 3x2 frame. The loss is
        // reported as OutsidePrintingArea, although the frame itself lies wholly inside the
        // project.
        QTest::newRow("without scaling: a larger picture is cut at the frame")
            << Autosize::WithoutScaling << QStringList{"#.#.", ".#.#", "#.#."} << QSize(3, 2) << QSize(3, 2)
            << QStringList{"#o#", "o#o"} << Status::OutsidePrintingArea;
    }

    void autosize()
    {
        QFETCH(Autosize, autosize);
        QFETCH(QStringList, picture);
        QFETCH(QSize, frame);
        QFETCH(QSize, after);
        QFETCH(QStringList, printed);
        QFETCH(Status, status);

        // The printer draws the picture prepared from the inline data as it is.
        FakeProject project(10, 6);
        project.setMode(ProjectMode::Printer);
        ImageObject image(&project);
        // The frame starts at (1, 1), so a picture drawn at the target's origin instead of the
        // frame's would show in the comparison.
        QVERIFY(image.setProperties(imageJson(base64Png(fromPicture(picture)), QRect(QPoint(1, 1), frame), autosize)));
        QCOMPARE(image.area(), QRect(QPoint(1, 1), after));

        QImage target = blank(10, 6);
        image.render(target);
        QImage expected = blank(10, 6);
        {
            QPainter painter(&expected);
            painter.drawImage(1, 1, fromPicture(printed));
        }
        COMPARE_PICTURE(target, expected);
        QCOMPARE(image.status(), status);
    }

    // Going from 5x3 to 13x7 gives factors of 2.6 and about 2.33, so some source pixels are
    // repeated more often than others. The result must equal Qt's unsmoothed scaling pixel for
    // pixel; smoothing would bring in greys.
    void stretchingMatchesQtScaling()
    {
        // An uneven ratio, where pixel choice is Qt's.
        const QImage picture = fromPicture({"#.#..", ".#..#", "##.#."});
        FakeProject project(40, 20);
        ImageObject image(&project);
        QVERIFY(image.setProperties(
            imageJson(base64Png(picture), QRect(3, 2, 13, 7), Autosize::FitContentToFrame)));
        QImage target = blank(40, 20);
        image.render(target);

        QImage expected = blank(40, 20);
        {
            QPainter painter(&expected);
            painter.drawImage(3, 2, picture.scaled(13, 7, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        }
        COMPARE_PICTURE(target, expected);
    }

    // A frame too big to ever be pictured whole keeps only its part inside the print area.
    void hugeFrameDrawsItsVisiblePart_data()
    {
        QTest::addColumn<Autosize>("autosize");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QStringList>("printed");

        // Each picture pixel becomes 15000x15000; the corner between them lies at (4, 3).
        QTest::newRow("fit content 30000x30000") << Autosize::FitContentToFrame << QStringList{"#.", ".#"}
                                                 << QRect(-14996, -14997, 30000, 30000)
                                                 << QStringList{
                                                        "####....",
                                                        "####....",
                                                        "####....",
                                                        "....####",
                                                        "....####",
                                                    };
        // The picture starts at (-1, -1), so its middle pixel falls on (0, 0) and its bottom right
        // one on (1, 1), which are the two inked places. The remaining print area lies in the
        // frame too and is therefore white.
        QTest::newRow("without scaling 30000x30000") << Autosize::WithoutScaling << QStringList{"#.#", ".#.", "#.#"}
                                                     << QRect(-1, -1, 30000, 30000)
                                                     << QStringList{
                                                            "#ooooooo",
                                                            "o#oooooo",
                                                            "oooooooo",
                                                            "oooooooo",
                                                            "oooooooo",
                                                        };
        // Here a picture pixel is 50000 wide, and -49996 + 50000 = 4 and -49997 + 50000 = 3 put
        // the corner between the inked blocks at the same (4, 3) as in the first row.
        QTest::newRow("fit content 100000x100000") << Autosize::FitContentToFrame << QStringList{"#.", ".#"}
                                                   << QRect(-49996, -49997, 100000, 100000)
                                                   << QStringList{
                                                          "####....",
                                                          "####....",
                                                          "####....",
                                                          "....####",
                                                          "....####",
                                                      };
    }

    void hugeFrameDrawsItsVisiblePart()
    {
        QFETCH(Autosize, autosize);
        QFETCH(QStringList, picture);
        QFETCH(QRect, frame);
        QFETCH(QStringList, printed);

        FakeProject project(8, 5);
        for (ProjectMode mode : {ProjectMode::Editor, ProjectMode::Printer}) {
            project.setMode(mode);
            ImageObject image(&project);
            QVERIFY(image.setProperties(imageJson(base64Png(fromPicture(picture)), frame, autosize)));
            QImage target = blank(8, 5);
            image.render(target);
            COMPARE_PICTURE(target, fromPicture(printed));
            // Only the prepared picture is limited to the print area; the object's frame keeps its
            // full size and negative position.
            QCOMPARE(image.area(), frame);
        }
    }

    void outsidePrintingArea_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<Status>("before");
        QTest::addColumn<Status>("after");

        // The picture is 4x3 in a 20x10 area.
        QTest::newRow("inside") << QPoint(0, 0) << Status::Ok << Status::Ok;
        // 16 + 4 = 20 and 7 + 3 = 10 end exactly at the edges and still count as inside; one pixel
        // further, 17 + 4 = 21 or 8 + 3 = 11, does not.
        QTest::newRow("touching the bottom right") << QPoint(16, 7) << Status::Ok << Status::Ok;
        QTest::newRow("x -1") << QPoint(-1, 2) << Status::Ok << Status::OutsidePrintingArea;
        QTest::newRow("1 px beyond the right edge") << QPoint(17, 2) << Status::Ok << Status::OutsidePrintingArea;
        QTest::newRow("y -1") << QPoint(2, -1) << Status::Ok << Status::OutsidePrintingArea;
        QTest::newRow("1 px beyond the bottom") << QPoint(2, 8) << Status::Ok << Status::OutsidePrintingArea;
        QTest::newRow("wholly beyond the right") << QPoint(500, 2) << Status::Ok << Status::OutsidePrintingArea;
        QTest::newRow("ValidationError stays") << QPoint(-1, 2) << Status::ValidationError << Status::ValidationError;
    }

    // The status before drawing comes from the object's properties: a width of 0 gives
    // ValidationError.

    void outsidePrintingArea()
    {
        QFETCH(QPoint, position);
        QFETCH(Status, before);
        QFETCH(Status, after);

        FakeProject project(20, 10);
        project.setImagesDirectoryPath(m_images);
        ImageObject image(&project);
        QVERIFY(image.setProperties(imageJson(QStringLiteral("logo.png"), QRect(position, QSize(4, 3)))));
        // The empty name is what brings about ValidationError in this test. Rendering must not
        // replace that status with OutsidePrintingArea, even though the object lies at x = -1.
        image.setName(before == Status::ValidationError ? QString() : QStringLiteral("Logo"));
        QCOMPARE(image.status(), before);
        QImage target = blank(20, 10);
        image.render(target);
        QCOMPARE(image.status(), after);

        // Moving back inside clears the warning and the next rendering keeps it clear.
        image.setPosition(0, 0);
        // Moving and drawing again takes back only the warning that drawing gave:
        // OutsidePrintingArea returns to Ok, while ValidationError remains because the name is
        // still empty.
        image.render(target);
        QCOMPARE(image.status(), before);
    }

    void clippedInlinePictureInTheEditor()
    {
        // An inline picture is prepared for its frame as a file's picture is: cut at the frame, and
        // so outside the print area; a frame it fits clears that.
        FakeProject project(10, 6);
        ImageObject image(&project);
        QVERIFY(image.setProperties(imageJson(base64Png(fromPicture({"#.#.", ".#.#", "#.#."})), QRect(1, 1, 3, 2),
                                              Autosize::WithoutScaling)));
        QImage target = blank(10, 6);
        image.render(target);
        QCOMPARE(image.status(), Status::OutsidePrintingArea);
        // Cut to 3x2 the picture is "#.#" over ".#.", which has 3 inked pixels; the whole picture
        // has 6, the count expected once the frame is 4x3.
        QCOMPARE(inkCount(target), 3);

        // Setting the size does not need the JSON loaded again: the next rendering prepares the
        // inline picture for the new frame, and the status follows from that.
        image.setWidth(4);
        image.setHeight(3);
        target = blank(10, 6);
        image.render(target);
        QCOMPARE(image.status(), Status::Ok);
        QCOMPARE(inkCount(target), 6);
    }

    void previewShowsThePicture()
    {
        FakeProject project(20, 10);
        project.setImagesDirectoryPath(m_images);
        ImageObject image(&project);
        QVERIFY(image.setProperties(imageJson(QStringLiteral("logo.png"), QRect(12, 5, 4, 3))));
        image.setEditableByAll(true);

        // The preview has the size of the picture and begins at its corner, although the object
        // lies at (12, 5), and making it does not move the object. With true as argument the
        // transparent pixels come out white.
        COMPARE_PICTURE(image.preview(true), fromPicture({"##oo", "#oo#", "o##o"}));
        // (2, 0) is a transparent pixel of the logo. Without the argument the ground of an object
        // editable by all shows through there in green.
        QCOMPARE(image.preview().pixel(2, 0), QColor(Qt::green).rgba());
        QCOMPARE(image.area(), QRect(12, 5, 4, 3));
    }

    void printerKeepsThePreparedPicture()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("changing.png"));
        QVERIFY(fromPicture(logo).save(path));
        FakeProject project(8, 5);
        project.setImagesDirectoryPath(folder.path());
        project.setMode(ProjectMode::Printer);
        ImageObject image(&project);
        QVERIFY(image.setProperties(imageJson(QStringLiteral("changing.png"), QRect(2, 1, 4, 3))));

        // Replaces the file behind the object's back with another picture of the same name and
        // size, so only the pixels can tell whether it was read again.
        QVERIFY(QFile::remove(path));
        QVERIFY(fromPicture(other).save(path));
        QImage target = fromPicture(background);
        image.render(target);
        COMPARE_PICTURE(target, fromPicture(logoOverBackground));

        // The editor shows the changed file at once.
        project.setMode(ProjectMode::Editor);
        // A blank target is needed here: the old logo still on it would show through the
        // transparent row of the new picture.
        target = blank(8, 5);
        image.render(target);
        QImage expected = blank(8, 5);
        {
            QPainter painter(&expected);
            painter.drawImage(2, 1, fromPicture(other));
        }
        COMPARE_PICTURE(target, expected);
    }

    void setContentOnlyStores()
    {
        FakeProject project(8, 5);
        ImageObject image(&project);
        QVERIFY(image.setProperties(imageJson(base64Png(fromPicture(logo)), QRect(2, 1, 4, 3))));

        const QString content = base64Png(fromPicture(other));
        // setContent changes only the text that toJson writes. The drawn picture stays the logo
        // until the object is given properties again, which the second half does with the object's
        // own JSON.
        image.setContent(content);
        QCOMPARE(writtenContent(image), content);
        QImage target = fromPicture(background);
        image.render(target);
        COMPARE_PICTURE(target, fromPicture(logoOverBackground));

        QVERIFY(image.setProperties(image.toJson()));
        target = blank(8, 5);
        image.render(target);
        // The logo would give 6 inked pixels and the new picture gives 8, so the count is enough
        // to tell them apart.
        QCOMPARE(inkCount(target), inkCount(fromPicture(other)));
    }

    void jsonRoundTrip_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<Autosize>("autosize");

        QTest::newRow("file name") << "logo.png" << Autosize::FitFrameToContent;
        QTest::newRow("file name in a subfolder") << "deep.png" << Autosize::WithoutScaling;
        QTest::newRow("missing file keeps its name") << "gone.png" << Autosize::FitContentToFrame;
        QTest::newRow("inline data") << base64Png(fromPicture(logo)) << Autosize::FitFrameToContent;
    }

    void jsonRoundTrip()
    {
        QFETCH(QString, content);
        QFETCH(Autosize, autosize);

        FakeProject project(20, 10);
        project.setImagesDirectoryPath(m_images);
        // The 4x3 frame is the size of the logo, so FitFrameToContent leaves Width and Height as
        // they were and the JSON can be compared whole. Any other frame would come back changed in
        // that mode.
        const QJsonObject json = imageJson(content, QRect(2, 1, 4, 3), autosize);
        ImageObject first(&project);
        QVERIFY(first.setProperties(json));
        QCOMPARE(first.toJson(), json);

        // Loading the written JSON into a fresh object shows that nothing needed for the picture
        // or its status is held outside the JSON, the images folder aside.
        ImageObject second(&project);
        QVERIFY(second.setProperties(first.toJson()));
        QCOMPARE(second.toJson(), json);
        QCOMPARE(second.status(), first.status());
    }

    void setImageFileIsWrittenInsteadOfTheContent()
    {
        FakeProject project(20, 10);
        project.setImagesDirectoryPath(m_images);
        ImageObject image(&project);
        const QString content = base64Png(fromPicture(other));
        QVERIFY(image.setProperties(imageJson(content, QRect(2, 1, 4, 3))));
        QCOMPARE(writtenContent(image), content);

        // A file chosen after inline data was loaded takes its place in the JSON; otherwise the
        // next load would bring the old picture back.
        image.setImageFile(QStringLiteral("logo.png"));
        QCOMPARE(writtenContent(image), QStringLiteral("logo.png"));
    }

    void refusedJson_data()
    {
        QTest::addColumn<QJsonValue>("sub");
        QTest::addColumn<QString>("imageFile");

        QTest::newRow("Content missing") << QJsonValue(QJsonObject{}) << "";
        QTest::newRow("Content a number") << QJsonValue(QJsonObject{{"Content", 7}}) << "";
        QTest::newRow("Content null") << QJsonValue(QJsonObject{{"Content", QJsonValue::Null}}) << "";
        QTest::newRow("Image not an object") << QJsonValue("logo.png") << "";
        QTest::newRow("Image missing") << QJsonValue(QJsonValue::Undefined) << "";
        // The row with a file name is the one whose fault lies elsewhere: the test adds an X of
        // 5.5 to it. The content is still read and its name kept, although the properties as a
        // whole are refused.
        QTest::newRow("X 5.5 beside a good Content") << QJsonValue(QJsonObject{{"Content", "deep.png"}}) << "deep.png";
    }

    void refusedJson()
    {
        QFETCH(QJsonValue, sub);
        QFETCH(QString, imageFile);

        FakeProject project(8, 5);
        project.setImagesDirectoryPath(m_images);
        ImageObject image(&project);
        QVERIFY(image.setProperties(imageJson(QStringLiteral("logo.png"), QRect(2, 1, 4, 3))));

        QJsonObject json = imageJson(QJsonValue::Undefined, QRect(2, 1, 4, 3));
        if (!sub.isUndefined())
            json.insert("Image", sub);
        if (!imageFile.isEmpty())
            json.insert("X", 5.5);
        // A refusal is not a full return to the earlier state. The position stays at 2, but the
        // name "logo.png" is gone: it is empty when the content was unusable and "deep.png" when
        // only X was wrong.
        QVERIFY(!image.setProperties(json));
        QCOMPARE(image.status(), Status::DataCorruption);
        QCOMPARE(image.imageFile(), imageFile);
        QCOMPARE(image.x(), 2);

        // The picture loaded earlier stays.
        QImage target = fromPicture(background);
        // The printer draws the picture prepared before the refusal. The object's file name has
        // changed by now, so in the editor the picture could be prepared from something else.
        project.setMode(ProjectMode::Printer);
        image.render(target);
        COMPARE_PICTURE(target, fromPicture(logoOverBackground));
    }

    void validate_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<Parameter>>("invalid");

        QTest::newRow("file found") << "logo.png" << 4 << QList<Parameter>{};
        QTest::newRow("file missing") << "gone.png" << 4 << QList<Parameter>{Parameter::ImageFile};
        QTest::newRow("file too big") << "big.png" << 4 << QList<Parameter>{Parameter::ImageFile};
        // The file exists but holds no picture, so there is no size to compare with the limits,
        // and validation reports nothing.
        QTest::newRow("unreadable file passes") << "junk.png" << 4 << QList<Parameter>{};
        QTest::newRow("inline data is not a file") << base64Png(fromPicture(logo)) << 4 << QList<Parameter>{};
        QTest::newRow("width 0 beside a missing file")
            << "gone.png" << 0 << QList<Parameter>{Parameter::Width, Parameter::ImageFile};
    }

    void validate()
    {
        QFETCH(QString, content);
        QFETCH(int, width);
        QFETCH(QList<Parameter>, invalid);

        QTemporaryDir folder;
        QVERIFY(fromPicture(logo).save(folder.filePath(QStringLiteral("logo.png"))));
        QVERIFY(cornersPicture(QSize(1001, 1000)).save(folder.filePath(QStringLiteral("big.png"))));
        QFile junk(folder.filePath(QStringLiteral("junk.png")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture");
        junk.close();

        FakeProject project(20, 10);
        project.setImagesDirectoryPath(folder.path());
        ImageObject image(&project);
        image.setProperties(imageJson(content, QRect(2, 1, 4, 3)));
        // The width is set after loading because FitFrameToContent would overwrite a width given
        // in the JSON with that of the picture.
        image.setWidth(width);
        QCOMPARE(image.validate(), invalid);
        // A missing file, or one beyond the limits, has its own status.
        Status expected = invalid.isEmpty() ? Status::Ok : Status::ValidationError;
        // The status for the file comes before the general one: with width 0 and a missing file
        // both parameters are listed, yet the status is NoImage and not ValidationError.
        if (content == QLatin1String("gone.png"))
            expected = Status::NoImage;
        else if (content == QLatin1String("big.png"))
            expected = Status::TooBigImage;
        QCOMPARE(image.status(), expected);
        QCOMPARE(Limitations::imageFileValidation(folder.filePath(QStringLiteral("big.png"))), false);

        // A valid object clears an earlier validation error.
        if (invalid.isEmpty()) {
            // Sets the error by hand with nothing wrong in the object, to show that validate()
            // works out the status afresh and also clears it.
            image.setStatus(Status::ValidationError);
            QVERIFY(image.validate().isEmpty());
            QCOMPARE(image.status(), Status::Ok);
        }
    }

private:
    // Works only after initTestCase has set m_images; before that the path would be relative to
    // the working directory.
    QString imagePath(const char* name) const { return QDir(m_images).filePath(QLatin1String(name)); }

    // Lives as long as the test object and removes the folder with its contents when destroyed, so
    // no test needs to clean up the shared files.
    QTemporaryDir m_root;
    QString m_images;
};

QTEST_MAIN(TestImageObject)
#include "tst_imageobject.moc"
