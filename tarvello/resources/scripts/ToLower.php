<?php
// Turns the text into lower case.
require __DIR__ . '/ORVIKFunctions.inc';

orvikWriteResult(orvikToLower(orvikReadInput()));
