// The market: the lots that the seeded sellers offer, and the sale slots of each city.
#pragma once

#include "realm/state/Equipment.h"

#include <cstdint>
#include <string>
#include <vector>

namespace realm {

inline constexpr int kNoResourceOnSale = 255;

// A lot in one of the city's resource slots; a slot without a lot is empty.
struct ResourceSale {
    std::int64_t id =
        0; // the lot's id on the market; 0 for a lot put up before lots had ids, which only the stand-in buyer sees
    int slot = 0;
    int type = kNoResourceOnSale;
    int quantity = 0;
    int price = 0; // gold for the whole lot
    bool sold = false;
    std::int64_t listed = 0;

    void fields(auto& field) {
        field("id", id);
        field("slot", slot);
        field("type", type);
        field("quantity", quantity);
        field("price", price);
        field("sold", sold);
        field("listed", listed);
    }
    bool operator==(const ResourceSale&) const = default;
};

// A piece in one of the city's equipment slots. Its price is gold, or a count of the cost item.
struct EquipmentSale {
    std::int64_t id = 0; // as a resource lot's
    int slot = 0;
    Piece piece;
    int price = 0;
    int costItem = -1; // none: the price is gold
    bool sold = false;
    std::int64_t listed = 0;

    void fields(auto& field) {
        field("id", id);
        field("slot", slot);
        field("piece", piece);
        field("price", price);
        field("costItem", costItem);
        field("sold", sold);
        field("listed", listed);
    }
    bool operator==(const EquipmentSale&) const = default;
};

struct SaleSlots {
    int resourceSlots = 2; // open ones; items open more
    int equipmentSlots = 2;
    std::vector<ResourceSale> resources;
    std::vector<EquipmentSale> equipment;

    void fields(auto& field) {
        field("resourceSlots", resourceSlots);
        field("equipmentSlots", equipmentSlots);
        field("resources", resources);
        field("equipment", equipment);
    }
    bool operator==(const SaleSlots&) const = default;
};

// What a seeded seller offers: a lot of resources, or a piece (its id above 0). A player's sale is offered to others
// in the same form.
struct Offer {
    std::int64_t id = 0;
    int zone = 0;
    std::int64_t seller = 0;
    int resourceType = kNoResourceOnSale;
    int quantity = 0;
    int price = 0; // gold
    int costItem = -1;
    int costCount = 0; // of the cost item, in the new market
    Piece piece;

    bool isPiece() const { return piece.id > 0; }

    void fields(auto& field) {
        field("id", id);
        field("zone", zone);
        field("seller", seller);
        field("resourceType", resourceType);
        field("quantity", quantity);
        field("price", price);
        field("costItem", costItem);
        field("costCount", costCount);
        field("piece", piece);
    }
    bool operator==(const Offer&) const = default;
};

struct MarketBook {
    bool seeded = false;
    std::vector<Offer> offers;

    void fields(auto& field) {
        field("seeded", seeded);
        field("offers", offers);
    }
    bool operator==(const MarketBook&) const = default;
};

} // namespace realm
