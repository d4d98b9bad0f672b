knot END_SELECTION
    choice 交给Myth [if MY not in dead]
        set current_actor = MY
    choice 交给Ferdia [if FE not in dead]
        set current_actor = FE
    choice 交给Clot·Lach·Atros [if DW not in dead]
        set current_actor = DW
    choice 交给Sarah [if SA not in dead]
        set current_actor = SA
    choice 交给Audrey [if AU not in dead]
        set current_actor = AU
    choice 交给Da [if DA not in dead]
        set current_actor = DA
    choice 交给Nobody [if UN not in dead]
        set current_actor = UN
    choice 不再将经营权交给任何人
        do ending kind=stay
        你留下了。
        end
    check succession
        do ending kind=succession actor={current_actor}
        钥匙换了主人。
        end
    goto END_SELECTION

knot END_SWALLOWED
    do ending kind=swallowed
    地牢合上了嘴。
    end
