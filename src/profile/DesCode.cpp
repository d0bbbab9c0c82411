/*
 * Turns text into enciphered Base64 and back, and keeps the password that both directions need.
 * Encrypting pads the text to whole blocks, runs DES in CBC mode and encodes the result;
 * decrypting undoes these steps in reverse and checks each stage, giving nullopt at the first that
 * does not fit. Both take their key through the same KeyOf check, which PassWord also uses to
 * decide whether a stored password can be kept. The same password must be passed to both
 * directions.
 */
#include "profile/DesCode.h"

#include <cryptopp/des.h>
#include <cryptopp/modes.h>

#include "platform/core/DeviceIdentifier.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
constexpr size_t kBlock = 8;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character to its place in kAlphabet, or -1 for one outside it. "=" is also -1, so padding
// has to be dealt with before this is called.
int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Length in bytes of the UTF-8 sequence starting at text[i], or 0 when it is malformed.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    // The count of leading one bits in the first byte gives the length; a continuation byte
    // (10xxxxxx) matches none of the patterns and gives 0.
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || i + length > text.size()) return 0;
    uint32_t cp = length == 1   ? lead
                  : length == 2 ? (lead & 0x1F)
                  : length == 3 ? (lead & 0x0F)
                                : (lead & 0x07);
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Smallest code point that needs each length, indexed by length. C0 80 decodes to 0, which is
    // below 0x80, so that overlong form is refused.
    static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        size_t n = Utf8SequenceLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// The key is the UTF-8 form of the password's first 8 characters; anything but
// exactly 8 bytes is a key DES cannot take.
std::optional<std::array<CryptoPP::byte, kBlock>> KeyOf(std::string_view password) {
    // Walks eight whole characters and notes where they end. Anything after them is ignored, so a
    // longer password works as its first eight characters do.
    size_t end = 0;
    for (int chars = 0; chars < 8; ++chars) {
        if (end >= password.size()) return std::nullopt;
        size_t n = Utf8SequenceLength(password, end);
        if (n == 0) return std::nullopt;
        end += n;
    }
    // Eight characters fill exactly eight bytes only when each is ASCII; one two-byte character
    // makes nine and the key is refused.
    if (end != kBlock) return std::nullopt;
    std::array<CryptoPP::byte, kBlock> key{};
    for (size_t i = 0; i < kBlock; ++i) key[i] = static_cast<CryptoPP::byte>(password[i]);
    return key;
}
}  // namespace

std::string DesCode::PassWord() {
    std::string password = PlayerPrefs::GetString(kPasswordPrefsKey);
    // A stored key too short to be a DES key can have enciphered nothing; keeping
    // it would make every save fail, so it is made again like a missing one.
    if (!password.empty() && !KeyOf(password)) {
        Log::Warning("DesCode", "the stored key is not a usable key; making a new one");
        password.clear();
    }
    // A new data folder has no key yet: making one is routine and says nothing.
    if (password.empty()) {
        // From here on the stored copy is used, so the key stays the same even if the identifier
        // later changes.
        password = DeviceIdentifier::Get().substr(0, 8);
        PlayerPrefs::SetString(kPasswordPrefsKey, password);
        // Kept at once: losing it would leave the profile undecipherable on a
        // device whose identifier is not stable.
        PlayerPrefs::Save();
    }
    return password;
}

std::string DesCode::ToBase64(std::string_view bytes) {
    std::string out;
    // Every group of three bytes, the last one perhaps partial, becomes four characters: 8 bytes
    // give (8 + 2) / 3 * 4 = 12.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    auto at = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[k])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = (at(i) << 16) | (at(i + 1) << 8) | at(i + 2);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    // One or two bytes are left over. The missing ones count as zero bits and "=" fills the group:
    // "M" (0x4D) gives digits 19 and 16, so "TQ==".
    if (rest > 0) {
        uint32_t v = at(i) << 16;
        if (rest == 2) v |= at(i + 1) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> DesCode::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Counts at most two "=" at the end. Empty text passes through and decodes to an empty string,
    // not to nullopt.
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            int d;
            // "=" is taken only in the final positions counted above. In "T=Q=" the padding is 1,
            // so the "=" at position 1 goes to Base64Digit and the text is refused.
            if (c == '=' && last && k >= 4 - padding) {
                d = 0;
            } else {
                d = Base64Digit(c);
                if (d < 0) return std::nullopt;
            }
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        out += static_cast<char>((v >> 16) & 0xFF);
        // Each padding character takes one byte off the last group: "TQ==" yields a single byte.
        if (!last || padding < 2) out += static_cast<char>((v >> 8) & 0xFF);
        if (!last || padding < 1) out += static_cast<char>(v & 0xFF);
    }
    return out;
}

std::optional<std::string> DesCode::EncryptDES(std::string_view encryptString, std::string_view password) {
    auto key = KeyOf(password);
    if (!key) return std::nullopt;
    // Always 1 to 8, never 0, so that decrypting can tell padding from text: 3 bytes get five
    // bytes of value 5, and a full 8 bytes get a further block of eight 8s.
    size_t padLength = kBlock - encryptString.size() % kBlock;
    std::string plain(encryptString);
    plain.append(padLength, static_cast<char>(padLength));
    std::string cipher(plain.size(), '\0');
    try {
        CryptoPP::CBC_Mode<CryptoPP::DES>::Encryption des(key->data(), key->size(), Keys.data());
        des.ProcessData(reinterpret_cast<CryptoPP::byte*>(cipher.data()),
                        reinterpret_cast<const CryptoPP::byte*>(plain.data()), plain.size());
    } catch (const CryptoPP::Exception&) {
        return std::nullopt;
    }
    return ToBase64(cipher);
}

std::optional<std::string> DesCode::DecryptDES(std::string_view decryptString, std::string_view password) {
    auto key = KeyOf(password);
    if (!key) return std::nullopt;
    auto cipher = FromBase64(decryptString);
    // Padding makes even an empty text one block long, so an empty cipher cannot come from
    // EncryptDES. This check also lets `plain.back()` below be read.
    if (!cipher || cipher->empty() || cipher->size() % kBlock != 0) return std::nullopt;
    std::string plain(cipher->size(), '\0');
    try {
        CryptoPP::CBC_Mode<CryptoPP::DES>::Decryption des(key->data(), key->size(), Keys.data());
        des.ProcessData(reinterpret_cast<CryptoPP::byte*>(plain.data()),
                        reinterpret_cast<const CryptoPP::byte*>(cipher->data()), cipher->size());
    } catch (const CryptoPP::Exception&) {
        return std::nullopt;
    }
    // Every padding byte must hold the padding length; a wrong key or damaged
    // text almost never passes this.
    size_t padLength = static_cast<unsigned char>(plain.back());
    if (padLength < 1 || padLength > kBlock) return std::nullopt;
    for (size_t i = plain.size() - padLength; i < plain.size(); ++i)
        if (static_cast<unsigned char>(plain[i]) != padLength) return std::nullopt;
    plain.resize(plain.size() - padLength);
    // EncryptDES does not check its input for UTF-8, so callers must pass only that: other bytes
    // would encipher, yet yield nullopt here.
    if (!IsValidUtf8(plain)) return std::nullopt;
    return plain;
}
