#pragma once
// The save cipher: DES in CBC mode with PKCS#7 padding over the UTF-8 bytes of a
// text, the cipher bytes carried as Base64 (no line breaks). The per-device
// password lives in the preference store under "KeyString"; its first 8
// characters are the key. Failures yield no text and log nothing.
//
// This keeps stored files from lying around as plain JSON; it is not protection
// against a determined reader (DES, a fixed IV and a key taken from the device id).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DesCode {
public:
    // The initialisation vector, the same for every operation and every device.
    static constexpr std::array<uint8_t, 8> Keys = {0x5B, 0x0E, 0x93, 0xC1, 0x27, 0xA6, 0x4D, 0xF8};
    static constexpr const char* kPasswordPrefsKey = "KeyString";

    // The password, made from the device identifier on first use and kept.
    static std::string PassWord();

    static std::optional<std::string> EncryptDES(std::string_view encryptString, std::string_view password);
    static std::optional<std::string> DecryptDES(std::string_view decryptString, std::string_view password);

    // Strict RFC 4648 Base64 with "=" padding; decoding refuses anything else.
    static std::string ToBase64(std::string_view bytes);
    static std::optional<std::string> FromBase64(std::string_view text);
};
