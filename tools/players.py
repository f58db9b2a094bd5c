"""The players that the scripts start the game with, each preference as the driver's `set` takes
it: a JSON value, after its key in double quotes where the key has a space."""

INTRODUCTIONS = (
    "Skins",
    "Songs",
    "Building",
    "DecorationSlot",
    "CharacterSlot",
    "BuildingReward",
    "SelectCharacter",
    "SelectDecoration",
    "FinishBuildingTutorial",
)

# Past every introduction and the questionnaire, with the daily reward far off.
PAST_THE_INTRODUCTIONS = {
    "TutorialPassed": "1",
    **{f"Tutorial_{step}": "1" for step in INTRODUCTIONS},
    '"Survey passed"': "1",
    "dailyReward.nextUnlock": '"9999-01-01T00:00:00Z"',
}


def set_commands(player):
    """The driver's commands that make this player."""
    return [f"set {key} {value}" for key, value in player.items()]
