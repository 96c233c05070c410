#include "economy/BuildingView.h"

void BuildingView::OnCreate() {}
void BuildingView::UpdatePriceIcon(int, ResourceType) {}
void BuildingView::UpdatePriceBar(int, int, int) {}
void BuildingView::UpdatePriceText(int, int, int) {}
void BuildingView::UpdatePriceUI(int, ResourceType, int, int, bool) {}
void BuildingView::ResetAllPriceBars() {}
void BuildingView::UpdateBuildingBar(float, float) {}
void BuildingView::ResetBuildingBar() {}
void BuildingView::ChangeBuildingBarText(bool) {}
