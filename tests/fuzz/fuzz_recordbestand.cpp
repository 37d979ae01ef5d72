// libFuzzer target for the record file reader: any bytes, read as a record
// of 1, 6, 26 or 51 members (list, day, profile and language, settings), must
// never crash, never allocate by a count or length from the input, and what
// was read must come back unchanged through the writer.

#include "core/RecordBestand.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void eis(bool voorwaarde)
{
    if (!voorwaarde) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (int leden : {1, 6, 26, 51}) {
        const dv::RecordLezing lezing = dv::Lees_Record_Bytes(bytes, leden);
        if (lezing.status != dv::LeesStatus::Ok) {
            eis(lezing.status == dv::LeesStatus::GeenRecord);
            eis(lezing.leden.isEmpty());
            continue;
        }
        eis(lezing.leden.size() == leden);
        qsizetype tekens = 0;
        for (const QString& lid : lezing.leden) tekens += lid.size();
        eis(tekens <= qsizetype(size)); // one character a byte, never more than the input

        // Every member read fits the writer, and reads back as it was.
        const QByteArray geschreven = dv::Record_Bytes(lezing.leden);
        eis(geschreven.size() == 4 + 2 * leden + tekens);
        const dv::RecordLezing terug = dv::Lees_Record_Bytes(geschreven, leden);
        eis(terug.status == dv::LeesStatus::Ok);
        eis(terug.leden == lezing.leden);
        eis(dv::Record_Bytes(terug.leden) == geschreven);
    }
    return 0;
}
