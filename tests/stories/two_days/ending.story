knot DAY02_END
    do fee phase=1
    if fee_failed
        do ending kind=fee_failed
        账没有结清。
        end
    goto END_SELECTION
