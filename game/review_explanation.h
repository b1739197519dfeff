#ifndef VARNOK_GAME_REVIEW_EXPLANATION_H
#define VARNOK_GAME_REVIEW_EXPLANATION_H

#include <string>
#include <vector>

#include "game/board_placement.h"
#include "game/move_judgement.h"

// The why of a labelled move in words, from the analysis the review already has.

// The verdict and the better move, as annotated games say it: "Blunder. Nf3 was best."
std::string VerdictComment(const eVerdict& verdict, const std::string& betterSan);
// What the engine's answer to a move wins from the side that made it: the first plies of
// the answer that win the most (counted where that side has answered, or where the line
// ends), the net loss in pawns, and the biggest piece lost that the loss does not exceed
// (' ' when it is only pawns or mixed). No loss gives 0 plies.
struct eMaterialLoss
{
  size_t plies = 0;
  int pawns = 0;
  char piece = ' ';
};
eMaterialLoss MaterialLoss(eBoardPlacement board, const std::vector<std::string>& reply);
// The engine's answer to the move played, numbered from the ply it starts at (the position
// after `plies` plies): "4. Qxf7# follows." for a mate, "Loses the knight: 12...Bxc3." for
// material, else its first moves, "Then 12...Bxc3 13. bxc3."; empty without a line.
std::string PunishmentText(const std::vector<std::string>& replySan, size_t plies, const eMaterialLoss& loss);
// A line of SAN moves from the position after `plies` plies, numbered as PGN numbers them.
std::string NumberedLine(const std::vector<std::string>& san, size_t plies, size_t count);

#endif
