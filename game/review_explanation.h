#ifndef VARNOK_GAME_REVIEW_EXPLANATION_H
#define VARNOK_GAME_REVIEW_EXPLANATION_H

#include <string>
#include <vector>

#include "game/move_judgement.h"

// The why of a labelled move in words, from the analysis the review already has.

// The verdict and the better move, as annotated games say it: "Blunder. Nf3 was best."
std::string VerdictComment(const eVerdict& verdict, const std::string& betterSan);
// The engine's answer to the move played, numbered from the ply it starts at (the position
// after `plies` plies): "4. Qxf7# follows." for a mate, else its first moves,
// "Then 12...Bxc3 13. bxc3 Qxa1."; empty without a line.
std::string PunishmentText(const std::vector<std::string>& replySan, size_t plies);
// A line of SAN moves from the position after `plies` plies, numbered as PGN numbers them.
std::string NumberedLine(const std::vector<std::string>& san, size_t plies, size_t count);

#endif
