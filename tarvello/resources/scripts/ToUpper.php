<?php
// Turns the text into upper case.
require __DIR__ . '/ORVIKFunctions.inc';

orvikWriteResult(orvikToUpper(orvikReadInput()));
