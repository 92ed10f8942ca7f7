#!/usr/bin/env python3
"""Turns the "PvpNpc" table into the computer opponents that a new server database starts with.

The output is the request that the game's own upload tool would send to "/pvp/createNPC".
"""

import argparse
import csv
import json
from pathlib import Path

RACERS_FOR_TEAM_BUFF = 2


def read_table(folder, name):
    with open(folder / f"{name}.tsv", encoding="utf-8", newline="") as file:
        return list(csv.DictReader(file, delimiter="\t", quoting=csv.QUOTE_NONE))


def integers(cell):
    return [int(element) for element in cell.split("/") if element]


def compact(value):
    return json.dumps(value, separators=(",", ":"))


def deck_info(npc, racer_of_car, buffs, teams):
    cars, racers = {}, set()
    grades = integers(npc["StatGrades"])
    for leg, car in enumerate(integers(npc["CarIds"])):
        if car in racer_of_car:
            racers.add(racer_of_car[car])
            cars[leg] = {"ID": car, "SlotIndex": 0, "UniqueKey": -1, "StatGrade": grades[leg],
                         "Character": {"ID": racer_of_car[car], "EnchantLevel": int(npc["CharacterUpgradeLevel"])}}

    # An upgrade's "Rate" is left out: readers compute it from the level.
    upgrades = [{"ID": int(buff["ID"]), "EnchantLevel": int(npc["PartsUpgradeLevel"])} for buff in buffs]
    deck = {"Cars": cars, "Buff": compact(upgrades)}
    for team in teams:
        count = len(racers.intersection(integers(team["TeamCharacterIDs"])))
        if count >= RACERS_FOR_TEAM_BUFF:
            deck["TeamBuff"] = {"ID": int(team["ID"]), "EnchantLevel": int(npc["TeamUpgradeLevel"]), "CarCount": count}
            break
    return compact(deck)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("tables", type=Path, help="the folder of the game's tables")
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()

    rows, cars, buffs, teams = (read_table(arguments.tables, name) for name in ("PvpNpc", "Cars", "Buffs", "Teams"))
    racer_of_car = {int(car["ID"]): int(car["CharacterID"]) for car in cars}
    npcs = [{"uid": f"PvpNpc__{index}", "nickName": row["Nickname"], "score": int(row["Trophy"]),
             "pvpInfo": deck_info(row, racer_of_car, buffs, teams)} for index, row in enumerate(rows)]
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_text(json.dumps({"npcs": npcs}, indent=1), encoding="utf-8")


if __name__ == "__main__":
    main()
