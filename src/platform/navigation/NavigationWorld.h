#pragma once

class NavAgent;

/// The agents that the navigation step moves, in the order they were enabled.
namespace NavigationWorld {

void AddAgent(NavAgent& agent);
void RemoveAgent(NavAgent& agent);

}  // namespace NavigationWorld
