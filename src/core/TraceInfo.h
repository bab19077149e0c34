#pragma once
// First-visit flags: each analytics milestone is recorded once per installation. Every change is written
// to the trace file before it returns. The one saved record without a data version.

#include <cstdint>

namespace game {

struct TraceInfo {
    bool tuto1F = false;
    bool tuto2F = false;
    bool cafeF = false;
    bool cafeFoodF = false;
    bool lakeF = false;
    bool homeF = false;
    bool arbeitF = false;
    bool storeF = false;
    bool treeF = false;
    bool apartF = false;
    bool home0F = false;
    bool cafeBerryF = false;
    int32_t cafeBerry = 0;  // menu prices of the orders submitted in the kitchen, until cafeBerryF is set

    bool Tuto1F() const { return tuto1F; }
    bool Tuto2F() const { return tuto2F; }
    bool CafeF() const { return cafeF; }
    bool CafeFoodF() const { return cafeFoodF; }
    bool LakeF() const { return lakeF; }
    bool HomeF() const { return homeF; }
    bool ArbeitF() const { return arbeitF; }
    bool StoreF() const { return storeF; }
    bool TreeF() const { return treeF; }
    bool ApartF() const { return apartF; }
    bool Home0F() const { return home0F; }
    bool CafeBerryF() const { return cafeBerryF; }
    int32_t CafeBerry() const { return cafeBerry; }

    void ChangeTuto1F();
    void ChangeTuto2F();
    void ChangeCafeF();
    void ChangeCafeFoodF();
    void ChangeLakeF();
    void ChangeHomeF();
    void ChangeArbeitF();
    void ChangeStoreF();
    void ChangeTreeF();
    void ChangeApartF();
    void ChangeHome0F();
    void ChangeCafeBerryF();
    // Counts an order's price; true when the count has just reached 100 (cafeBerryF is then set).
    bool AddCafeBerry(int32_t berry);
};

}  // namespace game
