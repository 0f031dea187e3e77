// What a server sends of the shared data: whatever the reader takes as a
// local file reads back from that file as the same, and the record of what
// was agreed with the server reads back as written. The first byte chooses:
// 0 names, 1 schedules, 2 limits, 3 the agreement.
#include "FuzzTarget.h"
#include "store/ServerSync.h"
#include "store/SharedData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const QByteArray text(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] % 4 == 3) {
        ServerSync sync;
        const QByteArray server = ServerSync::Parse(text, sync);
        if (server.isEmpty()) return 0;
        ServerSync again;
        FUZZ_CHECK(ServerSync::Parse(sync.Format(), again) == server && again.Format() == sync.Format());
        return 0;
    }
    const SharedKind kind = kSharedKinds[data[0] % 4];
    const std::optional<QByteArray> local = SharedData::FromJson(kind, text);
    if (!local) return 0;
    const std::optional<QByteArray> json = SharedData::ToJson(kind, *local);
    FUZZ_CHECK(json.has_value());
    const std::optional<QByteArray> again = SharedData::FromJson(kind, *json);
    FUZZ_CHECK(again == local);
    return 0;
}
