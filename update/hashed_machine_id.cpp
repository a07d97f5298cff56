/*
 * Derives a stable, UUID-shaped identifier from a machine-id by a keyed hash, so the result
 * doesn't reveal the machine-id.
 */
#include "hashed_machine_id.h"

#include <QByteArray>
#include <QMessageAuthenticationCode>
#include <stdexcept>

namespace tabulon {

namespace {

QByteArray hexBytes(std::string_view hex) {
    return QByteArray::fromHex(QByteArray(hex.data(), static_cast<qsizetype>(hex.size())));
}

bool isHexDigits(std::string_view text) {
    return text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

} // namespace

std::string appSpecificMachineGuid(std::string_view machineId) {
    // fromHex skips characters that aren't hexadecimal, so without this test a malformed id would
    // quietly become a shorter key.
    if (machineId.size() != 32 || !isHexDigits(machineId)) {
        throw std::runtime_error("The machine-id is not 32 hexadecimal digits");
    }
    // Qt takes the message first and the key second: the machine-id is the key.
    QByteArray id =
        QMessageAuthenticationCode::hash(hexBytes(kMachineGuidApplicationId), hexBytes(machineId),
                                         QCryptographicHash::Sha256)
            .left(16);
    // Sets the version digit to 4: 0xA7 becomes 0x47.
    id[6] = static_cast<char>((id[6] & 0x0F) | 0x40);
    // Sets the two variant bits: 0xF1 becomes 0xB1.
    id[8] = static_cast<char>((id[8] & 0x3F) | 0x80);
    const QByteArray hex = id.toHex();
    return (hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4) +
            '-' + hex.mid(20))
        .toStdString();
}

} // namespace tabulon
