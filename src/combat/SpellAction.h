#pragma once

/// Selects which active characters a spell or an event takes.
enum class SpellAction : int { Null = 0, Heal = 1, Rise = 2, KillAll = 3 };
