/*
 * Takes the program from splash to play through a series of stages, one step per Update. The split
 * lets the splash be painted before Init blocks on building the views and starting the engine. The
 * views belong to the game until the play stage hands them to the desktop, and the destructor
 * follows that division. A failed start-up doesn't advance to play.
 */
#include "game/game.h"

#include <cstdio>

#include "engine/protocol/engine_front.h"
#include "game/review.h"
#include "io/clock.h"
#include "ui/board.h"
#include "ui/desktop.h"
#include "ui/font.h"
#include "ui/picture.h"
#include "ui/side_panel.h"

namespace
{
// The splash stays up at least this long after the engine's start-up began.
const int SplashHold = 1001;
}

eGame::eGame()
  : desktop(nullptr), boardView(nullptr), selector(nullptr), statusTop(nullptr), statusBottom(nullptr),
    splash(nullptr), menu(nullptr), confirmedAction(nullptr), message(nullptr), sidePanel(nullptr), review(nullptr), reviewCursor(), playerMove(), engineMove(), plyCount(0),
    gameResult(ResultNone), stage(StageSplash), stamp(0), moveState(PlayerTurn), skipUpdate(true), savedCursor(),
    difficulty(0), refusedStamp(0), refusing(false), restoring(false), storeAllowed(true),
    quitAsked(false), saveSettled(false), opening(nullptr), otherCopy(false), otherCopyAsked(false)
{
  desktop = new xUi::eDesktop;
  desktop->Create();
}

eGame::~eGame()
{
  // From this stage on Init has run to its end, so there is an engine to stop and a game to store.
  if(stage >= StageSplashHold && failure.empty())
  {
    stop_engine();
    const std::string why = saveSettled ? "" : Store();
    if(!why.empty())
      std::fprintf(stderr, "Varnok Chess: this game could not be saved: %s\n", why.c_str());
  }
  delete review;
  if(stage == StageSplashHold)
  {
    // The views are built but not yet handed to the desktop.
    delete boardView;
    delete statusTop;
    delete statusBottom;
    delete sidePanel;
  }
  desktop->Destroy();
  delete desktop;
}

bool eGame::Finished() const
{
  // Relies on the order of eResult: none and check must come before ResultMate, and the results
  // that end a game after it.
  return gameResult >= ResultMate;
}

bool eGame::Update()
{
  switch(stage)
  {
  case StageSplash:
    if(!xUi::eDialog::font->fault.empty())
    {
      Fail(xUi::eDialog::font->fault);
      break;
    }
    splash = xUi::Picture("res/splash.png", ePoint2(320, 240));
    desktop->children.push_back(splash);
    desktop->valid = false;
    stage = StageSplashShown;
    if(!static_cast<xUi::ePicture*>(splash)->fault.empty())
      Fail(static_cast<xUi::ePicture*>(splash)->fault);
    break;
  case StageSplashShown:
    // This pass lets the main loop paint the splash before the long start-up.
    stage = StageInit;
    break;
  case StageInit:
    // Taken before Init, so start-up counts towards the hold: if Init takes 800, the splash stays
    // 201 more; if it takes 1500, no longer at all.
    stamp = Clock();
    Init();
    if(failure.empty())
      stage = StageSplashHold;
    break;
  case StageSplashHold:
    if(Clock() - stamp < SplashHold)
      break;
    CloseDialog(&splash);
    desktop->frame.Clear();
    desktop->Insert(boardView);
    desktop->current = boardView;
    desktop->Insert(statusTop);
    desktop->Insert(statusBottom);
    desktop->Insert(sidePanel);
    // Must change together with the inserts above: at StageSplashHold the destructor would delete
    // views the desktop now holds.
    stage = StagePlay;
    if(otherCopyAsked)
      Ask(startNotice);
    else if(!startNotice.empty())
      Tell(startNotice);
    break;
  case StagePlay:
    if(review)
      UpdateReview();
    else
    {
      UpdateFeedback();
      UpdateMove();
    }
    break;
  case StageFailed:
    break;
  default:
    return false;
  }
  return true;
}

void eGame::Init()
{
  boardView = new xUi::eBoard;
  boardView->Create();
  if(!boardView->fault.empty())
  {
    // Copied first, because the text is a member of the board about to be deleted.
    const std::string fault = boardView->fault;
    delete boardView;
    boardView = nullptr;
    Fail(fault);
    return;
  }
  statusTop = new xUi::eDialog;
  statusTop->Create();
  statusTop->topLeft = ePoint2(240, 0);
  statusTop->bottomRight = ePoint2(320, 16);
  statusBottom = new xUi::eDialog;
  statusBottom->Create();
  statusBottom->topLeft = ePoint2(240, 224);
  statusBottom->bottomRight = ePoint2(320, 240);
  sidePanel = xUi::SidePanel();
  LoadOpeningNames();
  start_engine();
  // Needs the engine running, and comes before Load, which would otherwise have its game replaced
  // by a new one.
  New(false);
  TakePlayerFolder();
  Load();
}
