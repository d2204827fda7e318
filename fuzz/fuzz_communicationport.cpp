// Data received from a printing client, fed to the communication-port engine as a client would, between
// the print hooks and the reads of a print run. The input's last bytes set the engine up; the rest is
// a sequence of operations, most of them received pieces of text.
#include "fuzzsupport.h"

#include "support/fakeowner.h"
#include "support/fakeproject.h"
#include "variables/communicationport.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using Interface = CommunicationPortInterface;

// Text comes off the front of the input, while numbers and booleans come off its end. A backslash
// followed by another character ends a piece early and a doubled one yields a single backslash, so
// the input itself decides each length, up to maxLength bytes. Bytes that are not valid UTF-8
// become replacement characters.
QString consumeText(FuzzedDataProvider& provider, size_t maxLength)
{
    const std::string bytes = provider.ConsumeRandomLengthString(maxLength);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    // Outlives the engine, which still sends when it closes.
    qsizetype sentLength = 0;
    // Declared in this order so that the engine is destroyed first, while the owner and the
    // project behind it still exist.
    FakeProject project(100, 100);
    project.setMode(provider.ConsumeBool() ? ProjectMode::Printer : ProjectMode::Editor);
    FakeOwner owner(&project);
    CommunicationPort engine(&owner);

    engine.setEventOfDataReceivingEnd(static_cast<Interface::EventsOfDataReceivingEnd>(
        provider.ConsumeIntegralInRange(int(Interface::EventsOfDataReceivingEnd::Min),
                                        int(Interface::EventsOfDataReceivingEnd::Max))));
    // One choice stays near plausible lengths, with -1 and 0 among them; the other reaches the
    // whole int range. Once the input has run out, the provider returns the lowest value of a
    // range, so here false and then INT_MIN.
    engine.setDataReceiveEndAfterLength(provider.ConsumeBool() ? provider.ConsumeIntegralInRange(-1, 40)
                                                               : provider.ConsumeIntegral<int>());
    engine.setDataFormat(provider.ConsumeBool() ? Interface::DataFormats::Hex : Interface::DataFormats::Text);
    engine.setNoDataAction(static_cast<Interface::NoDataActions>(provider.ConsumeIntegralInRange(0, 2)));
    engine.setIsDataBufferingOn(provider.ConsumeBool());
    engine.setBufferSize(provider.ConsumeIntegralInRange(-1, 64));
    engine.linkServerSendFunction([&sentLength](QString text) { sentLength += text.size(); });
    for (int id = int(Interface::CommunicationPortCallbacks::Min); id <= int(Interface::CommunicationPortCallbacks::Max);
         ++id) {
        const auto callback = static_cast<Interface::CommunicationPortCallbacks>(id);
        engine.setCallbackMode(callback, static_cast<Interface::CallbackModes>(provider.ConsumeIntegralInRange(
                                             int(Interface::CallbackModes::Min), int(Interface::CallbackModes::Max))));
    }
    engine.setDataReceiveEndAfterString(consumeText(provider, 8));
    engine.setCallbackData(Interface::CommunicationPortCallbacks::OnDataReadyToPrint, consumeText(provider, 16));
    engine.setPrefix(consumeText(provider, 4));
    engine.setSuffix(consumeText(provider, 4));

    engine.validate();
    engine.onPrintStart();
    // Each turn takes at least the byte that picks the operation, so the loop ends. An input used
    // up by the setup skips it and still goes through start, refresh and stop.
    while (provider.remaining_bytes() > 0) {
        // The byte is reduced modulo 8: 13 gives 5, which lands in default. Three of the eight
        // values, 5 to 7, add received text, so pieces can pile up between reads.
        switch (provider.ConsumeIntegralInRange(0, 7)) {
        case 0: engine.refreshContent(); break;
        case 1: engine.onNextPrintout(); break;
        case 2: engine.onPrintoutFinish(); break;
        case 3: engine.pullFromBuffer(); break;
        case 4: engine.getFromBuffer(); break;
        default: engine.addToBuffer(consumeText(provider, 4096)); break;
        }
    }
    engine.refreshContent();
    engine.onPrintStop();
    engine.toJson();
    engine.reset();
    return 0;
}
