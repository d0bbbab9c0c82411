/*
 * Numbers the offer kinds and pairs each number with its name as text, so that code can turn one
 * into the other. The enum holds the values, and the EnumTraits specialization supplies the table
 * for the generic helpers of EnumNames.h. A new kind has to be added in both places.
 */
#pragma once
// The kinds of offer; also the row ids of the pay table. Kept with the profile,
// which stores the common gift's kind by name, so that every layer above can use it.
#include "foundation/EnumNames.h"

enum class PayType {
    NewPlayerGift = 1,
    MultiCoin = 2,
    RewardsGift3Stars = 3,
    RewardsGift4Stars = 4,
    PowerGift = 5,
    CoinGift = 6,
    Jewel20Gift = 7,
    JewelGift = 8,
    RewardsGift5Stars = 9,
    DiscountGift = 10,
    CharactersGift = 11,
    OneKey2FullLV = 12,
    InnerGameGift = 13,
    Reborn = 14,
    SheildGift = 15,
    MonthCardGift = 16,
    ChangWanGift = 17,
    Shop = 18,
    FreeInnerGameGift = 19,
    FreeReborn = 20,
    ZorvZhaohuan = 21,
    // The values run from 1 to 21 without a gap and then jump to 1000, so they cannot serve as
    // indexes into an array.
    RemoveAds = 1000,
};

template <>
struct EnumTraits<PayType> {
    // The texts match the enumerators letter for letter. Renaming one changes which stored names
    // can be recognised.
    static constexpr EnumEntry<PayType> entries[] = {
        {PayType::NewPlayerGift, "NewPlayerGift"},
        {PayType::MultiCoin, "MultiCoin"},
        {PayType::RewardsGift3Stars, "RewardsGift3Stars"},
        {PayType::RewardsGift4Stars, "RewardsGift4Stars"},
        {PayType::PowerGift, "PowerGift"},
        {PayType::CoinGift, "CoinGift"},
        {PayType::Jewel20Gift, "Jewel20Gift"},
        {PayType::JewelGift, "JewelGift"},
        {PayType::RewardsGift5Stars, "RewardsGift5Stars"},
        {PayType::DiscountGift, "DiscountGift"},
        {PayType::CharactersGift, "CharactersGift"},
        {PayType::OneKey2FullLV, "OneKey2FullLV"},
        {PayType::InnerGameGift, "InnerGameGift"},
        {PayType::Reborn, "Reborn"},
        {PayType::SheildGift, "SheildGift"},
        {PayType::MonthCardGift, "MonthCardGift"},
        {PayType::ChangWanGift, "ChangWanGift"},
        {PayType::Shop, "Shop"},
        {PayType::FreeInnerGameGift, "FreeInnerGameGift"},
        {PayType::FreeReborn, "FreeReborn"},
        {PayType::ZorvZhaohuan, "ZorvZhaohuan"},
        {PayType::RemoveAds, "RemoveAds"},
    };
};
